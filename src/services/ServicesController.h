#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "core/Controllers.h"
#include "core/IController.h"
#include "core/IDataService.h"
#include "core/IJsonService.h"
#include "core/SecurePrefsModule.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventPauseApp.h"
#include "core/IEventQuitApp.h"
#include "core/IEventStart.h"
#include "core/IEventUpdate.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "engine/Signal.h"
#include "services/EventCountModule.h"
#include "services/ISetUpSdkService.h"
#include "services/ITimeServer.h"
#include "services/ITimeService.h"
#include "services/RetentionModule.h"
#include "services/RevAdType.h"
#include "services/SimulatedPlatform.h"
#include "services/AnalyticEvent.h"
#include "services/AnalyticSaveData.h"
#include "services/IAdsService.h"
#include "services/IAnalyticABTestService.h"
#include "services/IAnalyticEvent.h"
#include "services/IInAppPurchaseService.h"
#include "services/ILeaderBoardService.h"
#include "services/ILoginService.h"
#include "services/IScoreService.h"
#include "services/IUserLocation.h"
#include "services/sdk/IReviewSdk.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"

namespace engine {
class CanvasScaler;
}

namespace Drovik {

class AdjustAnalyticModule;
class IConsentFormSdk;
class ApplovinModule;
class SimulatedMediation;

/// The services hub: the stores, advertisements, purchases and analytics behind one facade.
///
/// Binding: the first call of any store or service accessor (or of `SaveData`) builds every
/// module once, over the store the world holds at that moment, and loads the services' own
/// records. Other controllers may therefore use the stores in their own wake step, before the
/// hub's. The wake step starts the outside services (simulated by `SimulatedPlatform`); their
/// answers come back through the main-thread dispatcher, which the hub pumps every frame.
class ServicesController : public _BaseBehaviour,
                           public IController,
                           public IEventListener,
                           public IEventAwake,
                           public IEventStart,
                           public IEventUpdate,
                           public IEventPauseApp,
                           public IEventQuitApp {
public:
    static constexpr const char* SERVICE_DATA_KEY = "ServiceData";
    static constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";
    static constexpr const char* SERVICE_FIRST_TIME = "ServiceFirstTime";
    static constexpr const char* SERVER_URL_KEY = "ServerUrl";
    static constexpr const char* LAST_TOTAL_REV = "ServicesController.LAST_TOTAL_REV";
    /// Declared for the advertising identifier; nothing stores it.
    static constexpr const char* USER_IDFA = "UserIDFA";
    /// The support log, in the application's data folder.
    static constexpr const char* LOG_FILE = "log.txt";
    static constexpr const char* STUDIO_ANALYTICS_URL = "https://api.quillorn.example/sendAnalyticEvent.php";
    /// Log lines the hub keeps for the support log.
    static constexpr size_t MAX_LOG_LINES = 1000;
    static constexpr float TIME_REQUEST_PERIOD = 60;
    /// Raw preference: a hashed test-device id that puts the consent form in its debug mode.
    static constexpr const char* CMP_DEVICE_HASHED_ID = "CMP_DEVICE_HASHED_ID";

    /// Set in the scene; the consent step reads it. May be missing: defaults then hold.
    std::shared_ptr<ServicesConfig> config;
    /// Real seconds since start-up of the last interstitial or cool-down restart. It starts at
    /// 0, so the first interstitial of a run waits its cool-down counted from start-up.
    double lastFullAdsTime = 0;
    /// Where the banner shows.
    AdsEnum bannerPos = AdsEnum::BANNER_BOTTOM;
    /// How the simulated outside services answer; read from data/platform-services.json at
    /// binding when not set before.
    std::optional<PlatformServicesConfig> platformConfig;

    void LocateController() override { Controllers::Add<ServicesController>(this); }
    bool IsActive() const override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Starts the services, once.
    void BehaviourAwake() override;
    /// Raises the start-up events queued so far, in order, then connects the store.
    void BehaviourStart() override;
    /// Pumps the main-thread dispatcher.
    void BehaviourUpdate(float deltaTime) override;
    void BehaviourPauseApp(bool isPause) override;
    void BehaviourQuitApp() override;
    void OnDestroy() override;

    /// Runs the binding step once.
    void Init();
    bool IsNewInstall() const { return m_IsNewInstall; }
    /// While the services start, queues a start-up event; afterwards raises it at once.
    void RaiseInitEvent(std::string_view name);
    SimulatedPlatform& Platform();
    std::shared_ptr<ITimeServer> TimeServer();
    /// The remote-configuration store: the plain store, whose load never completes, so
    /// "Service.REMOTE_CONFIG_LOADED" is never raised and the remote analytics switch never runs.
    std::shared_ptr<_DrovikModules::IDataService> DataRemote();
    /// The clock-text service (nothing in the game calls it).
    std::shared_ptr<ITimeService> Time();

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
    /// once; the second has nothing left to write. Writes nothing while the flag record's
    /// `isDebugReset` is set, so a developer reset is not overwritten.
    void SaveData();

    // --- services ---
    std::shared_ptr<IAdsService> Ads();
    /// Puts another advertisement service in place (the mediation module, or a test's).
    void SetAds(std::shared_ptr<IAdsService> ads);
    /// The mediation module's rewarded advertisement left the screen or failed to show, after
    /// its result if it had one. One closed before its reward answers `ShowRewardAds` nothing:
    /// a button waiting on it listens here.
    engine::Signal<> onRewardAdClosed;
    std::shared_ptr<IInAppPurchaseService> IAP();
    /// The A/B assignment service over the plain store and the configuration's tests.
    std::shared_ptr<IAnalyticABTestService> ABTest();
    /// IP location (bound with the stores; nothing asks it, so it sends nothing).
    std::shared_ptr<IUserLocation> Location();
    /// The placeholder login, always logged in.
    std::shared_ptr<ILoginService> Login();
    /// The placeholder leaderboard, in memory.
    std::shared_ptr<ILeaderBoardService> LeaderBoard();
    /// Best scores over the encrypted store and the leaderboard.
    std::shared_ptr<IScoreService> Score();
    /// The analytics sinks, in push order.
    const std::vector<std::shared_ptr<IAnalyticEvent>>& Analytics();
    /// Adds a sink after the four; for tools and tests that watch the pushes.
    void AddAnalyticSink(std::shared_ptr<IAnalyticEvent> sink);

    // --- analytics ---
    /// The core push: the held events of every sink first, then this one with the common
    /// parameters ("count", "Dx", "Dy", "cumulative_revenue", "position" when given) to every
    /// sink in order. A sink that fails is logged and the others still get the event.
    void PushEvent(const std::string& eventName, const std::string& position, float value,
                   AnalyticEvent::Params parameters);
    void PushEvent(const std::string& eventName, float value = 1, AnalyticEvent::Params parameters = {});
    /// Pushes a typed event with its name, value and parameters as they are now.
    void PushEvent(const AnalyticEvent& analyticEvent);
    void PushCachedEvents();
    void SetUserProperty(const std::string& name, const std::string& value);
    int32_t GetEventCount(const std::string& eventName);
    /// The A/B assignment hook: `ABTest().SetUpTest`, whose chosen variant is pushed as the
    /// event named by the test's key (value: the variant's version, parameter "version") and
    /// set as the user property "AB_Version". The one-argument form uses the install flag.
    void SetUpAbTest(const std::shared_ptr<ABTestConfig>& abTest);
    void SetUpAbTest(const std::shared_ptr<ABTestConfig>& abTest, bool isNewInstall);
    /// The version in a variant's event text: its third "_" part without its first letter
    /// ("AB_20240806_v2" gives 2); 1, logged, when there is none or it is not a number.
    static int32_t AbEventVersion(const std::string& eventText);
    void SetRevAllAd(float value);
    float GetRevAllAd();

    /// Asks the time server for the time now, with the automatic refresh's callback.
    void RequestTimeServer();
    /// Opens the privacy-policy page when the configuration names one.
    void OpenPrivacyPolicyURL();
    /// Reads the device's advertising identifier once; it is never logged.
    void RequestUserIdfa();
    const std::string& UserIDFA() const { return m_UserIDFA; }
    bool IsHaveIDFA() const { return m_UserIDFA.find_first_not_of(" \t\r\n") != std::string::npos; }
    /// Sets the analytics service's sink off when the remote switch says so; runs only after the
    /// remote configuration loaded.
    void SetPushCustomEventFirebase();

    // --- support helpers (no caller in the game) ---
    /// Writes the support log file, replacing it: whether an advertising identifier is known
    /// (never the identifier), the captured log lines, and the player and service records
    /// enciphered with the secure store's cipher. False, logged, when it cannot be written.
    bool SaveLogToFile();
    /// The support log file, then a mail to the support address with it.
    void SendEmail();
    /// The install-tracking form post to the studio's endpoint; the answer is ignored.
    void SendATTAnalytic(const std::string& eventName);
    /// URL-escapes `url`, spaces as "%20".
    static std::string MyEscapeURL(const std::string& url);
    /// "a.b" as b + 1000 a.
    static int32_t GetIntDeviceVerion(const std::string& version);
    /// The smallest 10^k (1 <= k <= 9) with number / 10^k at most 9; 10^9 when none.
    static int64_t GetMilestone(int64_t number);
    void OpenAppSetingIos() {}
    void AddListMilestoneAd(RevAdType, const std::vector<int32_t>&) {}

    /// Shows the store's review prompt with the information asked for at start-up; without it
    /// (not arrived yet, or refused) nothing shows. Every call is counted.
    void RateUs();
    int32_t rateUsCount() const { return m_RateUsCount; }
    /// The review prompt's information arrived.
    bool IsHaveReviewInfo() const { return m_PlayReviewInfo.has_value(); }

    /// Runs `action` when `obj` is not none.
    template <class T, class F>
    static void DoActionIfNotNull(const T& obj, F&& action) {
        if (obj) action();
    }

    // --- advertisements ---
    /// Shows a rewarded advertisement. `closeCallback` runs when the reward is earned (or
    /// granted without one: advertisements off, or rewarded ones switched off by the no-ads
    /// pack); `skipCallback` when it is not. With none ready the "not ready" toast shows and
    /// neither runs; closed before its reward, nothing runs either. `isResetInterCD` restarts
    /// the interstitial cool-down after a watched one.
    void ShowRewardAds(std::function<void()> closeCallback, std::function<void()> skipCallback = {},
                       bool isResetInterCD = true);
    /// Shows an interstitial when advertisements are allowed and at least `timeCondition` real
    /// seconds passed since the last one (or since start-up); answers whether it tried.
    /// `closeCallback` runs after the advertisement closes, or at once when none is shown;
    /// `canShowCallback` only after one was shown. Callbacks may be empty.
    bool ShowFullAdsWithTime(float timeCondition, std::function<void()> closeCallback,
                             std::function<void()> canShowCallback = {}, const std::string& position = "");
    /// Shows an interstitial when advertisements are allowed, without the cool-down check. One
    /// that is not loaded is a failed show: `cantShowCallback`, then `closeCallback`.
    void ShowFullAds(std::function<void()> closeCallback, std::function<void()> canShowCallback = {},
                     std::function<void()> cantShowCallback = {}, const std::string& position = "");
    /// The no-ads switch: interstitials, the banner and rewarded advertisements off (rewards
    /// granted at once), saved.
    void ActiveNoAds(bool isActive);
    /// Shows or hides the banner; never shows it with no-ads on.
    void SetActiveBanner(AdsEnum bannerType, bool isActive);
    bool IsRewardLoaded();
    bool IsCanShowFullAds();
    bool IsCanShowFullAdsWithTime(float timeCondition);
    /// Restarts the interstitial cool-down now.
    void ResetTimeShowFullAds() { lastFullAdsTime = Now(); }
    bool IsConfigNoAds();
    /// The banner's height in the units of `canvasScaler`'s canvas, above the safe area; a fifth
    /// more on screens taller than twice their width, but for three phone models.
    float GetBannerHeight(const engine::CanvasScaler& canvasScaler);
    /// Puts the banner canvas (template "CanvasBanner") on screen with its strip sized to the
    /// banner; logged and skipped when the template is not registered.
    void ShowWhiteBanner();
    /// The simulated mediation service behind the live advertisement module.
    std::shared_ptr<SimulatedMediation> Mediation();

    // --- the consent form (the second consent gate) ---
    /// The form will not be shown, or it has been answered.
    bool IsConsentSettled() const;
    /// False only when a shown form was refused: the partners then start without consent.
    bool IsConsentGiven() const;
    /// The consent form is settled: starts the attribution, the social network and the ads.
    void RequestATT();

private:
    void Bind();
    void InitServices();
    /// The store module over the platform's store, in place of the placeholder.
    void InitPurchaseStore();
    /// Asks the consent service whether a form must be shown, shows it when required, and
    /// starts the services after it once that is settled.
    void RequestCMP();
    void LoadConsentForm();
    void InitSDKAfterATT(bool isHaveIDFA);
    void InitAnalyticAndSetupAbTest();
    void CaptureLog(const std::string& text, const std::string& stackTrace, engine::LogKind kind);
    void PushEventMilestoneAd(RevAdType adType, int32_t count);
    void OnTimeServer(bool result);
    void PushFBLogPurchase();
    float GetValueToSum();
    /// Runs `call` on every sink, catching and logging each sink's failure alone.
    template <class F>
    void EachSink(const char* what, F&& call);
    bool IsNoAds();
    bool InCoolDown(float timeCondition) const;
    double Now() const;
    void InitAdsAfterGDPR(bool isAcceptConsent);
    void StartLoadLoop(AdsEnum kind);
    void RequestReviewInfo();

    bool m_IsInit = false;
    bool m_IsInitAllServices = false;
    bool m_IsInitAwake = false;
    bool m_IsNewInstall = true;
    bool m_IsInitializing = true;
    std::vector<std::string> m_InitEvents;
    int m_LogSubscription = 0;
    std::unique_ptr<SimulatedPlatform> m_Platform;
    std::unique_ptr<EventCountModule> m_EventCount;
    std::unique_ptr<RetentionModule> m_Retention;
    std::shared_ptr<ITimeServer> m_TimeServer;
    std::shared_ptr<ITimeService> m_Time;
    std::string m_UserIDFA;
    std::shared_ptr<IConsentFormSdk> m_ConsentForm;
    bool m_IsCMPDontShow = false;
    bool m_IsCMPShown = false;
    bool m_IsWaitingConsent = false;
    std::shared_ptr<ISetUpSdkService> m_SetUpFacebook;
    std::shared_ptr<ISetUpSdkService> m_SetUpFirebase;
    std::shared_ptr<IAnalyticEvent> m_FirebaseAnalytic;
    std::shared_ptr<AdjustAnalyticModule> m_AdjustAnalytic;
    std::map<RevAdType, std::vector<int32_t>> m_DictListMilestoneAd;
    std::shared_ptr<_DrovikModules::IJsonService> m_Json;
    std::shared_ptr<_DrovikModules::IDataService> m_DataNormal;
    // Typed, so a damaged entry can be told from an absent one.
    std::shared_ptr<_DrovikModules::SecurePrefsModule> m_DataSecure;
    std::shared_ptr<ServiceData> m_ServiceData;
    std::shared_ptr<AnalyticSaveData> m_AnalyticSaveData;
    std::shared_ptr<IAdsService> m_Ads;
    std::shared_ptr<IInAppPurchaseService> m_IAP;
    std::shared_ptr<IAnalyticABTestService> m_ABTest;
    std::vector<std::shared_ptr<IAnalyticEvent>> m_ListAnalytics;
    std::shared_ptr<IUserLocation> m_Location;
    std::shared_ptr<ILoginService> m_Login;
    std::shared_ptr<ILeaderBoardService> m_LeaderBoard;
    std::shared_ptr<IScoreService> m_Score;
    // The review prompt: its service, created in the wake step, and the information it gave.
    std::shared_ptr<IReviewSdk> m_Review;
    std::optional<IReviewSdk::ReviewInfo> m_PlayReviewInfo;
    int32_t m_RateUsCount = 0;
    // Stands in the development editor for whether a rewarded advertisement is loaded.
    bool m_IsRewardLoaded = false;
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
