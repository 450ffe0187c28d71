/*
 * Starts the attribution SDK and forwards events to it under the tokens held in DictEvent.
 * InitAdjust starts the SDK before it passes on the sharing choice, and only logs the token when
 * there is no SDK object. PushEvent filters by the disable flag, the token table and the
 * unique-event check, and attaches an amount from Revenue only for names in m_ListEventRev.
 * DictEvent must be filled before events arrive, since an event pushed earlier is dropped, not
 * held.
 */
#include "services/AdjustAnalyticModule.h"

#include <algorithm>

#include "engine/Log.h"
#include "services/SecretText.h"

namespace Drovik {

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID, bool isAndroid,
                                      bool sandbox, bool isShareWithPartners) {
    const std::string& token = isAndroid ? androidID : iosID;
    engine::Log::Warning("Adjust app token: " + SecretText::LastFour(token));
    if (!m_Sdk) return;
    IAttributionSdk::StartConfig config;
    config.appToken = token;
    config.sandbox = sandbox;
    m_Sdk->Start(config);
    m_Sdk->TrackThirdPartySharing(isShareWithPartners);
    engine::Log::Warning(isShareWithPartners ? "Adjust third-party sharing enabled" : "Adjust third-party sharing disabled");
    engine::Log::Warning("Adjust SDK version: " + m_Sdk->SdkVersion());
}

// The cuts add up rather than compound: the fee part removes 1.1 times 15% of the value, and the
// currency part is a share of value minus the plain fee. For 100 this gives 83.5; BRL takes a
// further 21.25 (25% of 85) and leaves 62.25, INR takes 1.7 and leaves 81.8.
float AdjustAnalyticModule::Revenue(float value, const std::string& currencyCode) {
    // Each step is rounded to single precision, as the service's client computes it.
    const float fee = value * 0.15f;
    float revenue = value + fee * -1.1f;
    const float net = value - fee;
    if (currencyCode == "BRL") revenue = revenue + net * -0.25f;
    else if (currencyCode == "INR") revenue = revenue + net * -0.02f;
    return revenue;
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) {
    if (IsDisable || !DictEvent) return;
    auto token = DictEvent->find(eventName);
    if (token == DictEvent->end() || token->second.empty()) return;
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust)) return;
    const bool isRevenue = std::find(m_ListEventRev.begin(), m_ListEventRev.end(), eventName) != m_ListEventRev.end();
    std::optional<double> revenue;
    if (isRevenue) {
        std::string currency;
        // Without a "currency-code" parameter the currency stays empty, matches neither special
        // case, and only the fee is taken off.
        if (auto code = param.find("currency-code"); code != param.end()) currency = code->second.GetString();
        revenue = Revenue(value, currency);
    }
    if (m_Sdk) m_Sdk->TrackEvent(token->second, revenue, "USD");
    std::string line = "Adjust push event: " + eventName + " " + SecretText::LastFour(token->second);
    // Appended piece by piece: GCC 12 misreads `literal + std::string` as an overlapping copy.
    if (revenue) {
        line.append(" ").append(std::to_string(*revenue));
        line.append(" ").append(AnalyticEvent::ParamsToJson(param));
    }
    engine::Log::Info(line);
}

}  // namespace Drovik
