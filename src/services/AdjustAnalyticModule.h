#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/BaseAnalyticModule.h"
#include "services/sdk/IAttributionSdk.h"

namespace Drovik {

/// The attribution service's sink: sends only the catalogue's events that have a token,
/// unique ones once per install, and the revenue events' values as revenue.
class AdjustAnalyticModule : public BaseAnalyticModule {
public:
    static constexpr const char* ADJUST_SANDBOX = "ADJUST_SAND_BOX";

    explicit AdjustAnalyticModule(std::shared_ptr<IAttributionSdk> sdk) : m_Sdk(std::move(sdk)) {}

    /// Starts the service with the platform's app token (logged by its last four characters).
    /// Starts the attribution service; partner sharing follows the player's consent.
    void InitAdjust(const std::string& androidID, const std::string& iosID, bool isAndroid, bool sandbox,
                    bool isShareWithPartners = true);
    void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    void PushEventFullAd() {}
    void PushEventRewardAd() {}
    void SetListEventRev(std::vector<std::string> list) { m_ListEventRev = std::move(list); }

    /// The revenue reported for a value: the store's fee and the currency's tax taken off, in
    /// single precision.
    static float Revenue(float value, const std::string& currencyCode);

    /// Event name to token; absent: nothing is sent.
    std::optional<std::map<std::string, std::string>> DictEvent;
    std::vector<std::string> m_ListEventRev;

private:
    std::shared_ptr<IAttributionSdk> m_Sdk;
};

}  // namespace Drovik
