#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IDataService.h"
#include "core/IJsonService.h"
#include "core/SecurePrefsModule.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "services/AnalyticEvent.h"
#include "services/AnalyticSaveData.h"
#include "services/IAdsService.h"
#include "services/IAnalyticEvent.h"
#include "services/IInAppPurchaseService.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"

namespace Drovik {

/// The services hub: the stores, advertisements, purchases and analytics behind one facade.
///
/// Binding: the first call of any store or service accessor (or of `SaveData`) builds every
/// module once, over the store the world holds at that moment, and loads the services' own
/// records. Other controllers may therefore use the stores in their own wake step, before the
/// hub's. The services behind it are placeholders for now: advertisements play at once,
/// analytics pushes are kept in memory, purchases never connect.
class ServicesController : public _BaseBehaviour, public IController {
public:
    static constexpr const char* SERVICE_DATA_KEY = "ServiceData";
    static constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";

    /// Set in the scene; the consent step reads it. May be missing: defaults then hold.
    std::shared_ptr<ServicesConfig> config;
    /// Real seconds since start-up of the last interstitial; negative while none was shown.
    double lastFullAdsTime = -1;

    void LocateController() override { Controllers::Add<ServicesController>(this); }

    // --- stores (bound on first use; owned by the hub for the whole run) ---
    /// The encrypted store: every save record lives here.
    std::shared_ptr<_DrovikModules::IDataService> DataSecure();
    /// The plain store.
    std::shared_ptr<_DrovikModules::IDataService> DataNormal();
    std::shared_ptr<_DrovikModules::IJsonService> Json();

    /// The record stored under `key` in the encrypted store, or `fallback` when nothing
    /// readable is; a stored record that could not be read is logged, an absent one is not.
    template <class T>
    std::shared_ptr<T> ReadRecord(const std::string& key, std::shared_ptr<T> fallback);

    /// Sets the services' two records in the encrypted store, then flushes the stores. Both
    /// stores write the one engine store, whose first commit takes every pending record at
    /// once; the second has nothing left to write.
    void SaveData();

    // --- services ---
    std::shared_ptr<IAdsService> Ads();
    /// Puts another advertisement service in place (the mediation module, or a test's).
    void SetAds(std::shared_ptr<IAdsService> ads);
    std::shared_ptr<IInAppPurchaseService> IAP();
    /// The analytics sinks, in push order.
    const std::vector<std::shared_ptr<IAnalyticEvent>>& Analytics();

    // --- analytics ---
    /// Hands a named event to every sink, in order.
    void PushEvent(const std::string& eventName, float value = 1, const AnalyticEvent::Params& parameters = {});
    /// Pushes a typed event with its name, value and parameters as they are now.
    void PushEvent(const AnalyticEvent& analyticEvent);
    void SetUserProperty(const std::string& name, const std::string& value);

    /// Asks for the store's review prompt. No review service is bound: logged and counted.
    void RateUs();
    int32_t rateUsCount() const { return m_RateUsCount; }

    // --- advertisements ---
    /// Shows an interstitial when advertisements are allowed and none was shown yet or at least
    /// `timeCondition` real seconds passed since the last one; answers whether it tried.
    /// `closeCallback` runs after the advertisement closes, or at once when none is shown;
    /// `canShowCallback` only after one was shown. Callbacks may be empty.
    bool ShowFullAdsWithTime(float timeCondition, std::function<void()> closeCallback,
                             std::function<void()> canShowCallback = {});
    /// Shows an interstitial when advertisements are allowed, without the gap check.
    void ShowFullAds(std::function<void()> closeCallback, std::function<void()> canShowCallback = {},
                     std::function<void()> cantShowCallback = {});

private:
    void Bind();
    bool IsNoAds();
    double Now() const;

    bool m_IsInit = false;
    std::shared_ptr<_DrovikModules::IJsonService> m_Json;
    std::shared_ptr<_DrovikModules::IDataService> m_DataNormal;
    // Typed, so a damaged entry can be told from an absent one.
    std::shared_ptr<_DrovikModules::SecurePrefsModule> m_DataSecure;
    std::shared_ptr<ServiceData> m_ServiceData;
    std::shared_ptr<AnalyticSaveData> m_AnalyticSaveData;
    std::shared_ptr<IAdsService> m_Ads;
    std::shared_ptr<IInAppPurchaseService> m_IAP;
    std::vector<std::shared_ptr<IAnalyticEvent>> m_ListAnalytics;
    int32_t m_RateUsCount = 0;
};

template <class T>
std::shared_ptr<T> ServicesController::ReadRecord(const std::string& key, std::shared_ptr<T> fallback) {
    Bind();
    const std::string text = m_DataSecure->GetString(key, "");
    // The stored value is kept beside the record before the defaults overwrite it.
    auto keep = [this, &key] {
        const std::string backup = m_DataSecure->BackUp(key);
        return backup.empty() ? std::string() : "; the stored value is kept under \"" + backup + "\"";
    };
    if (text.empty()) {
        if (m_DataSecure->IsDamaged(key))
            engine::Log::Warning("Stored record \"" + key +
                                 "\" failed its check (damaged or changed outside the game); it starts from its defaults" +
                                 keep());
        return fallback;
    }
    if (auto record = m_Json->FromJson<T>(text)) return record;
    engine::Log::Warning("Stored record \"" + key + "\" could not be read as JSON; it starts from its defaults" + keep());
    return fallback;
}

}  // namespace Drovik
