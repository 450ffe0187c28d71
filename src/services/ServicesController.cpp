/*
 * Builds the game's services, connects them and relays events between them. Bind creates the
 * stores, saved records and placeholder services on first use; the wake step then installs the
 * purchase module and analytics sinks and asks for consent. The update step waits for that answer
 * before the partner kits and advertisements start. Start-up events are held until the start step
 * and then drive the rest through OnEventRaise. Advertisement revenue flows into ServiceData,
 * whose milestones come back here as analytics events. Most callbacks hold an engine::Ref and stop
 * when the controller is gone.
 */
#include "services/ServicesController.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <exception>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "core/Logs.h"
#include "core/Pool.h"
#include "core/PrefsModule.h"
#include "core/SaveLog.h"
#include "core/SecurePrefsUtilModule.h"
#include "engine/Application.h"
#include "engine/CanvasScaler.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Http.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/WaitRealtime.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "state/DataController.h"
#include "state/PlayerSecret.h"
#include "services/AdjustAnalyticModule.h"
#include "services/AdsMock.h"
#include "services/AnalyticABTestModule.h"
#include "services/ApplovinModule.h"
#include "services/SimulatedMediation.h"
#include "state/BattleSaveData.h"
#include "state/PlayerSecret.h"
#include "ui/BannerAds.h"
#include "ui/ToastGroup.h"
#include "ui/UIGroup.h"
#include "services/AnalyticEventMock.h"
#include "services/FBAnalyticEvent.h"
#include "services/FirebaseAnalyticModule.h"
#include "services/IapUnityModule.h"
#include "services/SimulatedStore.h"
#include "services/InAppPurchaseMock.h"
#include "services/LeaderBoardMock.h"
#include "services/LoginMock.h"
#include "services/ScoreModule.h"
#include "services/ServicesDeployment.h"
#include "services/UserLocationIP.h"
#include "services/MainThreadDispatcher.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"
#include "services/sdk/IConsentFormSdk.h"
#include "services/TimeModule.h"
#include "services/TimeServerModule.h"
#include "services/sdk/ISocialSdk.h"

namespace Drovik {
namespace {

// No game in the pool counts as no reset. While this is true, SaveData writes nothing, the
// retention counters stand still and PushEvent computes an event's count without storing it.
bool IsDebugReset() {
    auto game = Pool::Get<Drovik::Game>();
    return game && game->isDebugReset;
}

engine::Routine OneSecondTick(engine::Ref<ServicesController> self) {
    while (true) {
        co_await engine::WaitRealtime(1);
        // Looked up again after each wait, since the controller may have been destroyed during it;
        // the routine then ends.
        ServicesController* services = self.get();
        if (!services) co_return;
        EventController::RaiseEvent(EventName::SERVICE_COUNT_ONE_SEC, EventParam(services));
    }
}

// Keeps one advertisement of the kind ready: loading one that is ready or loading does nothing.
engine::Routine LoadLoop(engine::Ref<ServicesController> self, AdsEnum kind, float period) {
    while (true) {
        ServicesController* services = self.get();
        if (!services) co_return;
        // The flag is read on each round, so buying the no-ads pack stops further interstitial
        // loads without ending the loop. Rewarded advertisements keep loading, and Ads() is asked
        // anew so that a replaced service is used.
        if (kind != AdsEnum::INTERSTITIAL || !Pool::Get<ServiceData>()->isNoAds) services->Ads()->Load(kind, {});
        co_await engine::WaitRealtime(period);
    }
}

void AddAdsVip() {
    if (auto battle = _BaseBehaviour::BattleData()) battle->AddAdsVip(1);
}

}  // namespace

bool ServicesController::IsActive() const { return node() && node()->activeSelf(); }

void ServicesController::Init() { Bind(); }

// Runs its body once, and most accessors call it first, so other components may ask for a service
// before the wake step. The flag goes up before anything is built: a call coming back here from a
// constructor returns at once instead of building everything twice.
void ServicesController::Bind() {
    if (m_IsInit) return;
    m_IsInit = true;
    engine::World& w = world();
    m_Json = std::make_shared<_DrovikModules::JsonTextModule>();
    m_DataNormal = std::make_shared<_DrovikModules::PrefsModule>(w.prefs(), m_Json);
    if (w.application().isEditor)
        m_DataSecure = std::make_shared<_DrovikModules::SecurePrefsUtilModule>(w.prefs(), m_Json);
    else
        m_DataSecure = std::make_shared<_DrovikModules::SecurePrefsModule>(w.prefs(), m_Json);
    m_Time = std::make_shared<TimeModule>();
    m_Location = std::make_shared<UserLocationIP>(this, ServicesDeployment::Load().ipLocationHost);
    m_TimeServer = std::make_shared<TimeServerModule>(this);
    m_EventCount = std::make_unique<EventCountModule>(m_DataNormal);
    m_Retention = std::make_unique<RetentionModule>(m_DataNormal, m_TimeServer);
    m_ServiceData = ReadRecord(SERVICE_DATA_KEY, std::make_shared<ServiceData>());
    const auto catalogue = config ? config->adjustEventConfig : nullptr;
    engine::Ref<ServicesController> self(this);
    // The record must be loaded by now, because Init places the milestone thresholds from its
    // saved marks. The record is also shared through the pool and may outlive the controller, so
    // the action holds a Ref rather than a plain pointer.
    m_ServiceData->Init(catalogue, [self](const std::string& name, float value, const AnalyticEvent::Params& params) {
        if (ServicesController* services = self.get()) services->PushEvent(name, value, params);
    });
    m_AnalyticSaveData = ReadRecord(ANALYTIC_DATA_KEY, std::make_shared<AnalyticSaveData>());
    if (catalogue) m_DictListMilestoneAd = catalogue->GetListMilestone();
    Pool::Set(m_ServiceData);
    Pool::Set(m_AnalyticSaveData);
    // Callers may use the services before the wake step; they get the placeholders until then.
    m_IAP = std::make_shared<InAppPurchaseMock>(m_DataSecure);
    m_Ads = std::make_shared<AdsMock>(false);
    m_Login = std::make_shared<LoginMock>();
    m_LeaderBoard = std::make_shared<LeaderBoardMock>();
    // ScoreModule keeps the two pointers it gets here. Assigning m_LeaderBoard later would leave
    // it working with the old leaderboard.
    m_Score = std::make_shared<ScoreModule>(m_DataSecure, m_LeaderBoard);
}

// Created on first request and then reused, so analytics, store, consent, mediation and
// attribution all come from one platform object. A configuration assigned beforehand is kept;
// otherwise it is loaded here.
SimulatedPlatform& ServicesController::Platform() {
    if (!m_Platform) {
        if (!platformConfig) platformConfig = SimulatedPlatform::LoadConfig();
        m_Platform = std::make_unique<SimulatedPlatform>(*platformConfig, world().application().persistentDataPath);
    }
    return *m_Platform;
}

std::shared_ptr<ITimeServer> ServicesController::TimeServer() {
    Bind();
    return m_TimeServer;
}

void ServicesController::CaptureLog(const std::string& text, const std::string& stackTrace, engine::LogKind kind) {
    std::deque<Logs>& logs = SaveLog::GetLog();
    // SaveLogToFile later writes out this same queue. Trimming from the front keeps the newest
    // MAX_LOG_LINES lines and bounds the memory a long session uses.
    logs.push_back(SaveLog::Capture(text, stackTrace, kind));
    while (logs.size() > MAX_LOG_LINES) logs.pop_front();
}

void ServicesController::BehaviourAwake() {
    if (m_IsInitAwake) return;
    m_IsInitAwake = true;
    // Subscribed before Bind and InitServices so that their own log lines are captured as well.
    // This callback holds a plain this pointer, which is why OnDestroy has to remove it.
    m_LogSubscription = world().logSinks().Subscribe(
        [this](const std::string& text, const std::string& stackTrace, engine::LogKind kind) {
            CaptureLog(text, stackTrace, kind);
        });
    Bind();
    InitServices();
    // Address and check type must be in place before RequestTimeAuto below starts asking for the
    // time. A stored address takes precedence over the built-in one.
    m_TimeServer->SetServerURL(m_DataSecure->GetString(SERVER_URL_KEY, TimeServerModule::REQUEST_URL));
    m_TimeServer->SetCheckType(m_ServiceData->timeCheckType);
    engine::Ref<ServicesController> self(this);
    m_TimeServer->RequestTimeAuto(TIME_REQUEST_PERIOD, [self](bool result) {
        if (ServicesController* services = self.get()) services->OnTimeServer(result);
    });
    engine::StartRoutine(this, OneSecondTick(self));
    m_Review = Platform().Review();
    // Fetched ahead of need: RateUs can open the rating flow only with the information this
    // request delivers.
    RequestReviewInfo();
}

void ServicesController::RequestReviewInfo() {
    engine::Ref<ServicesController> self(this);
    m_Review->RequestReviewFlow([self](IReviewSdk::ErrorCode error, IReviewSdk::ReviewInfo info) {
        ServicesController* services = self.get();
        if (!services) return;
        // After an error m_PlayReviewInfo stays unset, and RateUs then does no more than log and
        // count the call.
        if (error != IReviewSdk::ErrorCode::NoError) {
            engine::Log::Warning(std::string("request review info error:") + IReviewSdk::Name(error));
            return;
        }
        services->m_PlayReviewInfo = info;
    });
}

void ServicesController::OnTimeServer(bool result) {
    // A failed request changes no counter and raises no event. On success the counters are updated
    // before the event, so its listeners already read the new day values.
    if (!result) return;
    // After a developer reset the store stays as the reset left it.
    if (!IsDebugReset()) m_Retention->UpdateTimeNow();
    EventController::RaiseEvent(EventName::SERVICE_UPDATE_TIME_SERVER);
}

void ServicesController::RequestTimeServer() {
    Bind();
    engine::Ref<ServicesController> self(this);
    // A request made by hand ends in the same handler as the periodic one, so both update the
    // retention counters and raise the event.
    m_TimeServer->RequestTimeNow([self](bool result) {
        if (ServicesController* services = self.get()) services->OnTimeServer(result);
    });
}

void ServicesController::InitServices() {
    if (m_IsInitAllServices) return;
    m_IsInitAllServices = true;
    // A missing key reads as true, which marks a new install. The answer is kept in m_IsNewInstall
    // for the whole session because the stored flag is cleared right below, and the A/B tests are
    // set up with it further on.
    m_IsNewInstall = m_DataNormal->GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) {
        m_DataNormal->SetBool(SERVICE_FIRST_TIME, false);
        // Committed at once: a first session that ends without a save must not count twice.
        m_DataNormal->Save();
    }

    SimulatedPlatform& platform = Platform();
    m_SetUpFacebook = std::make_shared<SetUpSdkMock>();
    m_SetUpFirebase = std::make_shared<SetUpFirebaseModule>(platform.Analytics());
    engine::Ref<ServicesController> self(this);
    m_SetUpFirebase->Init([self](bool result) {
        if (ServicesController* services = self.get(); services && result)
            services->RaiseInitEvent(EventName::SERVICE_FIREBASE_LOADED);
    });

    InitPurchaseStore();
    ABTest();
    const auto catalogue = config ? config->adjustEventConfig : nullptr;
    std::vector<std::string> ignored;
    std::vector<std::string> revenueEvents;
    if (catalogue)
        for (const auto& row : catalogue->listData) {
            // The catalogue is split into two name lists: events the Firebase sink has to ignore
            // and events that count as revenue for the attribution sink. One row can land in both.
            if (!row.param.isPushEventFirebase) ignored.push_back(row.gameEvent);
            if (row.param.isAdjustRev) revenueEvents.push_back(row.gameEvent);
        }
    // Sinks added through AddAnalyticSink before the wake step are dropped here.
    m_ListAnalytics.clear();
    m_ListAnalytics.push_back(std::make_shared<AnalyticEventMock>());
    // The social sink reads the set-up slot when it asks, so the module installed after the
    // consent step is the one it sees.
    auto social = platform.Social();
    // This sink has to stay at index 1, since InitSDKAfterATT replaces it by that index. Inserting
    // a sink ahead of it would make that step overwrite the wrong one.
    m_ListAnalytics.push_back(std::make_shared<FBAnalyticEvent>(social, nullptr));
    m_FirebaseAnalytic = std::make_shared<FirebaseAnalyticModule>(m_SetUpFirebase, platform.Analytics(), ignored);
    m_ListAnalytics.push_back(m_FirebaseAnalytic);
    engine::Log::Warning("Firebase SDK version: " + (config ? config->firebaseSDKVersion : std::string()));
    m_AdjustAnalytic = std::make_shared<AdjustAnalyticModule>(platform.Attribution());
    if (catalogue) {
        m_AdjustAnalytic->DictEvent = catalogue->GetDictEvent();
        m_AdjustAnalytic->m_ListEventRev = revenueEvents;
    }
    m_ListAnalytics.push_back(m_AdjustAnalytic);

    // This only starts the consent request; the partners wait for its outcome in BehaviourUpdate.
    // The sinks and A/B tests are set up right after it without waiting.
    RequestCMP();
    InitAnalyticAndSetupAbTest();
}

void ServicesController::InitPurchaseStore() {
    SimulatedPlatform& platform = Platform();
    auto store = std::make_shared<IapUnityModule>(config ? config->IapConfig : IapConfig{}, m_DataSecure,
                                                  platform.Store(), platform.config().platform);
    engine::Ref<ServicesController> self(this);
    // Builds one callback per event name. The callback keeps the bare character pointer, so the
    // name must live as long as the store does; string literals meet that.
    auto push = [self](const char* eventName) {
        return [self, eventName](const std::string& productId) {
            ServicesController* services = self.get();
            if (!services) return;
            AnalyticEvent::Params params;
            params["package"] = productId;
            services->PushEvent(eventName, 1, std::move(params));
        };
    };
    store->SetCallbackAnalytic(push("iap_debug_open"), push("iap_debug_success_1"), push("iap_debug_success_2"),
                               push("iap_debug_fail"));
    // Takes the place of the placeholder from Bind once its analytics callbacks are set. The
    // connection itself is opened later, in BehaviourStart.
    m_IAP = store;
}

void ServicesController::RequestCMP() {
    // The editor has no consent service: the services after the form never start there.
    if (world().application().isEditor) return;
    const std::string testId = world().prefs().GetString(CMP_DEVICE_HASHED_ID, "");
    engine::Log::Warning("CMP Test Id:" + testId);
    IConsentFormSdk::Request request;
    request.tagForUnderAgeOfConsent = false;
    // A stored identifier made of blanks alone counts as absent and leaves the test settings off.
    if (testId.find_first_not_of(" \t\r\n") != std::string::npos) {
        engine::Log::Warning("Enable CMP Test");
        request.debugGeographyEea = true;
        request.testDeviceHashedIds = {testId};
    }
    m_ConsentForm = Platform().ConsentForm();
    // Reset before the request is sent, so that an answer arriving within the call is not
    // overwritten. From here each way the flow can end without a form must set m_IsCMPDontShow;
    // otherwise BehaviourUpdate keeps waiting and advertisements do not start.
    m_IsCMPDontShow = false;
    m_IsCMPShown = false;
    m_IsWaitingConsent = true;
    engine::Ref<ServicesController> self(this);
    m_ConsentForm->RequestConsentInfoUpdate(request, [self](const std::string& error) {
        ServicesController* services = self.get();
        if (!services) return;
        if (!error.empty()) {
            engine::Log::Error("CMP update error: " + error);
            services->m_IsCMPDontShow = true;
            return;
        }
        if (services->m_ConsentForm->IsConsentFormAvailable()) services->LoadConsentForm();
        else services->m_IsCMPDontShow = true;
    });
}

void ServicesController::LoadConsentForm() {
    engine::Ref<ServicesController> self(this);
    m_ConsentForm->LoadForm([self](const std::string& error) {
        ServicesController* services = self.get();
        if (!services) return;
        if (!error.empty()) {
            engine::Log::Error("CMP load error: " + error);
            services->m_IsCMPDontShow = true;
            return;
        }
        // Any status other than Required means there is nothing to ask, so the form is loaded but
        // not shown and the wait ends.
        if (services->m_ConsentForm->GetConsentStatus() != IConsentFormSdk::ConsentStatus::Required) {
            services->m_IsCMPDontShow = true;
            return;
        }
        // Once a form is shown, IsConsentGiven goes by the user's answer. If showing fails, both
        // flags are turned round, and start-up continues as if no form had existed. When it
        // succeeds nothing more happens here; BehaviourUpdate notices the Obtained status.
        services->m_IsCMPShown = true;
        services->m_ConsentForm->ShowForm([self](const std::string& showError) {
            ServicesController* shown = self.get();
            if (!shown || showError.empty()) return;
            engine::Log::Error("CMP show error: " + showError);
            shown->m_IsCMPShown = false;
            shown->m_IsCMPDontShow = true;
        });
    });
}

// Tells that the consent step is over, not that the user agreed. IsConsentGiven supplies the
// answer, and asking it earlier would report true while no form has been shown.
bool ServicesController::IsConsentSettled() const {
    return m_IsCMPDontShow ||
           (m_ConsentForm && m_ConsentForm->GetConsentStatus() == IConsentFormSdk::ConsentStatus::Obtained);
}

bool ServicesController::IsConsentGiven() const {
    // With no form shown the first gate's acceptance stands.
    return !m_IsCMPShown || !m_ConsentForm || m_ConsentForm->HasConsent();
}

// No tracking prompt is raised at this point: true is passed on, so advertiser tracking depends on
// the consent result alone.
void ServicesController::RequestATT() { InitSDKAfterATT(true); }

void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    SimulatedPlatform& platform = Platform();
    const bool consent = IsConsentGiven();
    if (!consent) engine::Log::Warning("CMP: consent refused; the partners get no consent");
    const bool sandbox = world().prefs().GetInt(AdjustAnalyticModule::ADJUST_SANDBOX, 0) == 1;
    m_AdjustAnalytic->InitAdjust(config ? config->adjustConfig.androidID : "", config ? config->adjustConfig.iosID : "",
                                 platform.IsAndroid(), sandbox, consent);
    auto social = platform.Social();
    auto setUp = std::make_shared<SetUpFacebookModule>(social);
    m_SetUpFacebook = setUp;
    // The sink built in InitServices had no set-up module. This one shares setUp, and it is
    // installed before setUp->Init so that the loaded event already meets the new sink.
    m_ListAnalytics[1] = std::make_shared<FBAnalyticEvent>(social, setUp);
    engine::Ref<ServicesController> self(this);
    const bool tracking = isHaveIDFA && consent;
    // The callback ignores its result, so the loaded event is raised after a failed set-up too. It
    // owns the social kit through its shared pointer, and tracking is set before the event goes
    // out, so listeners find the switches in place.
    setUp->Init([self, social, tracking](bool) {
        social->SetAdvertiserTracking(tracking);
        social->SetAdvertiserIDCollectionEnabled(tracking);
        if (ServicesController* services = self.get()) services->RaiseInitEvent(EventName::SERVICE_FACEBOOK_LOADED);
    });
    InitAdsAfterGDPR(consent);
}

void ServicesController::InitAdsAfterGDPR(bool isAcceptConsent) {
    SimulatedPlatform& platform = Platform();
    const bool verbose = world().prefs().GetInt(ApplovinModule::APPLOVIN_VERBOSE_LOGGING, 0) != 0;
    auto module = std::make_shared<ApplovinModule>(platform.Mediation(), platform.Attribution(), platform.IsAndroid(),
                                                   verbose);
    // The revenue action first: an impression may be paid as soon as the service is up.
    std::weak_ptr<ServiceData> record = m_ServiceData;
    module->onAdRevenueAction = [record](AdsEnum kind, float revenue) {
        if (auto data = record.lock()) data->OnAdRevenue(kind, revenue);
    };
    // Installed before Init, so code that reacts to the initialised event and asks for Ads() gets
    // this module and not the placeholder.
    SetAds(module);
    engine::Ref<ServicesController> self(this);
    // Without a configuration the module still starts, with default settings in place of the
    // missing ones.
    const ServicesConfig empty;
    const ServicesConfig& c = config ? *config : empty;
    module->Init(
        c.listApplovinHackConfig, c.ApplovinConfig, c.AmazonConfig, isAcceptConsent, true,
        [self](bool result) {
            // A failed start raises nothing, and since the banner and the load loops hang on this
            // event, they do not start either.
            if (ServicesController* services = self.get(); services && result)
                services->RaiseInitEvent(EventName::SERVICE_INIT_AD_DONE);
        },
        [self](const std::string& name, float value, const AnalyticEvent::Params& params) {
            if (ServicesController* services = self.get()) services->PushEvent(name, value, params);
        });
    engine::Log::Info("Ads:" + module->GetInfo(AdsEnum::INTERSTITIAL));
    module->SetOnClick(AdsEnum::BANNER_BOTTOM, [self] {
        if (ServicesController* services = self.get()) services->PushEvent("click_banner_ads");
    });
    RequestUserIdfa();
}

std::shared_ptr<SimulatedMediation> ServicesController::Mediation() { return Platform().Mediation(); }

void ServicesController::StartLoadLoop(AdsEnum kind) {
    // Only the real module gets a loop; with the placeholder the cast gives null and nothing is
    // started. SetAds must therefore have run before.
    auto module = std::dynamic_pointer_cast<ApplovinModule>(Ads());
    if (!module) return;
    // A kind with alternate units is retried every 20 seconds, one without every 3.
    const float period = module->HasAlternates(kind) ? 20.0f : 3.0f;
    engine::StartRoutine(this, LoadLoop(engine::Ref<ServicesController>(this), kind, period));
}

void ServicesController::InitAnalyticAndSetupAbTest() {
    const auto catalogue = config ? config->adjustEventConfig : nullptr;
    EachSink("Init", [&](IAnalyticEvent& sink) {
        sink.Init();
        sink.Init(catalogue);
    });
    if (!config) return;
    // This may rewrite the IsActive flags, so it has to come before the tests are handed to
    // SetUpAbTest.
    config->SetActiveAbByVersion();
    for (const auto& test : config->abTestConfigs) SetUpAbTest(test, m_IsNewInstall);
}

std::shared_ptr<IAnalyticABTestService> ServicesController::ABTest() {
    Bind();
    // Built once with the test list of that moment. A configuration assigned later does not reach
    // the existing module.
    if (!m_ABTest)
        m_ABTest = std::make_shared<AnalyticABTestModule>(
            m_DataNormal, config ? config->abTestConfigs : std::vector<std::shared_ptr<ABTestConfig>>{});
    return m_ABTest;
}

void ServicesController::SetUpAbTest(const std::shared_ptr<ABTestConfig>& abTest) { SetUpAbTest(abTest, m_IsNewInstall); }

void ServicesController::SetUpAbTest(const std::shared_ptr<ABTestConfig>& abTest, bool isNewInstall) {
    if (!abTest) {
        engine::Log::Error("AB Test config is null");
        return;
    }
    const std::string key = abTest->KeyName;
    engine::Ref<ServicesController> self(this);
    // The test's key becomes the event name, the number read from the text its value and the full
    // text its "version" parameter. The same text is set as a user property, so later events can
    // be grouped by it.
    ABTest()->SetUpTest(abTest, isNewInstall, [self, key](const std::string& eventText) {
        ServicesController* services = self.get();
        if (!services) return;
        engine::Log::Info("AB Test event:" + eventText);
        const int32_t version = AbEventVersion(eventText);
        engine::Log::Info("AbTest event value:" + std::to_string(version));
        AnalyticEvent::Params params;
        params["version"] = eventText;
        services->PushEvent(key, static_cast<float>(version), std::move(params));
        services->SetUserProperty("AB_Version", eventText);
    });
}

// Reads the number from the third part of an underscore-separated text, skipping that part's first
// character. "AB_20220414_V2_x" has the third part "V2" and gives 2. With fewer parts, a lone "V"
// or trailing letters as in "V2b", an error is logged and 1 is returned.
int32_t ServicesController::AbEventVersion(const std::string& eventText) {
    size_t first = eventText.find('_');
    size_t second = first == std::string::npos ? first : eventText.find('_', first + 1);
    if (second != std::string::npos) {
        const size_t end = eventText.find('_', second + 1);
        const std::string part = eventText.substr(second + 1, end == std::string::npos ? end : end - second - 1);
        int32_t version = 0;
        if (part.size() > 1) {
            auto [ptr, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), version);
            if (ec == std::errc() && ptr == part.data() + part.size()) return version;
        }
    }
    engine::Log::Error("Version Ab is not a number");
    return 1;
}

void ServicesController::RaiseInitEvent(std::string_view name) {
    // Before the start step the name is queued instead of raised. It is copied into a string
    // because a string_view does not own its characters.
    if (m_IsInitializing) {
        m_InitEvents.emplace_back(name);
        return;
    }
    EventController::RaiseEvent(name, EventParam(this));
}

void ServicesController::BehaviourStart() {
    // Cleared before the queue is emptied, so an event that a listener sets off goes out at once.
    // The swap leaves the loop with a list of its own, which such calls cannot change.
    m_IsInitializing = false;
    std::vector<std::string> queued;
    queued.swap(m_InitEvents);
    for (const std::string& name : queued) EventController::RaiseEvent(name, EventParam(this));
    engine::Ref<ServicesController> self(this);
    // Connected after the queued events have gone out. The flag is down by then, so the completion
    // event is raised without being queued.
    IAP()->ConnectInit([self] {
        if (ServicesController* services = self.get()) services->RaiseInitEvent(EventName::SERVICE_INIT_IAP_DONE);
    });
}

void ServicesController::BehaviourUpdate(float) {
    // Work queued for the main thread runs first, so a consent answer that arrives that way is
    // seen by the test below in the same frame.
    MainThreadDispatcher::Current().Pump(Now());
    // The consent form's wait, checked once a frame.
    if (m_IsWaitingConsent && IsConsentSettled()) {
        // Cleared before RequestATT so that the partners are started once and not on each later
        // frame.
        m_IsWaitingConsent = false;
        RequestATT();
    }
}

// The data controller saves the services' records with its own on pause and quit; saving here
// as well would commit the store twice.
void ServicesController::BehaviourPauseApp(bool isPause) {
    if (isPause && !Controllers::Get<DataController>()) SaveData();
}

void ServicesController::BehaviourQuitApp() {
    if (!Controllers::Get<DataController>()) SaveData();
}

void ServicesController::OnDestroy() {
    // The log callback holds a plain pointer to this object, so it must be gone before the object
    // is. Zero means nothing was subscribed, as when the wake step never ran.
    if (m_LogSubscription) world().logSinks().Unsubscribe(m_LogSubscription);
    m_LogSubscription = 0;
}

void ServicesController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::SERVICE_FACEBOOK_LOADED || gameEvent == EventName::SERVICE_FIREBASE_LOADED) {
        // A partner that has just become ready may let its sink deliver events kept back until
        // now, so all sinks are asked to send theirs.
        PushCachedEvents();
        // The remote-configuration store is the plain store, whose load never calls back.
        engine::Ref<ServicesController> self(this);
        if (gameEvent == EventName::SERVICE_FIREBASE_LOADED)
            DataRemote()->Load([self] {
                if (ServicesController* services = self.get()) {
                    services->RaiseInitEvent(EventName::SERVICE_REMOTE_CONFIG_LOADED);
                    services->SetPushCustomEventFirebase();
                }
            });
    } else if (gameEvent == EventName::SERVICE_INIT_AD_DONE) {
        Ads()->Load(bannerPos, {});
        // SetActiveBanner refuses to show the banner to owners of the no-ads pack. The load loops
        // start only now because they need the finished module that SetAds installed.
        SetActiveBanner(bannerPos, true);
        StartLoadLoop(AdsEnum::INTERSTITIAL);
        StartLoadLoop(AdsEnum::REWARD);
    } else if (gameEvent == EventName::SERVICE_ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveData();
    }
}

std::shared_ptr<_DrovikModules::IDataService> ServicesController::DataSecure() {
    Bind();
    return m_DataSecure;
}

std::shared_ptr<_DrovikModules::IDataService> ServicesController::DataNormal() {
    Bind();
    return m_DataNormal;
}

std::shared_ptr<_DrovikModules::IDataService> ServicesController::DataRemote() { return DataNormal(); }

std::shared_ptr<ITimeService> ServicesController::Time() {
    Bind();
    return m_Time;
}

std::shared_ptr<_DrovikModules::IJsonService> ServicesController::Json() {
    Bind();
    return m_Json;
}

void ServicesController::SaveData() {
    Bind();
    if (IsDebugReset()) return;
    // Changed fields in the two records stay in memory until SetObject hands them to the store, so
    // this has to precede Save. The plain store is committed as well, as it holds the event counts
    // and retention values.
    m_DataSecure->SetObject(SERVICE_DATA_KEY, m_ServiceData);
    m_DataSecure->SetObject(ANALYTIC_DATA_KEY, m_AnalyticSaveData);
    m_DataNormal->Save();
    m_DataSecure->Save();
}

// Ask again for each use: the placeholder is replaced once consent is settled, and a pointer kept
// from before would still lead to the old service.
std::shared_ptr<IAdsService> ServicesController::Ads() {
    Bind();
    return m_Ads;
}

void ServicesController::SetAds(std::shared_ptr<IAdsService> ads) {
    Bind();
    // Null is ignored, so Ads() always has something to return.
    if (!ads) return;
    if (auto module = std::dynamic_pointer_cast<ApplovinModule>(ads)) {
        engine::Ref<ServicesController> self(this);
        // Wired before the module becomes the current service, so no rewarded advertisement shown
        // through Ads() can close without reaching onRewardAdClosed.
        module->onRewardClosed = [self] {
            if (ServicesController* services = self.get()) services->onRewardAdClosed.Invoke();
        };
    }
    m_Ads = std::move(ads);
}

std::shared_ptr<IInAppPurchaseService> ServicesController::IAP() {
    Bind();
    return m_IAP;
}

std::shared_ptr<IUserLocation> ServicesController::Location() {
    Bind();
    return m_Location;
}

std::shared_ptr<ILoginService> ServicesController::Login() {
    Bind();
    return m_Login;
}

std::shared_ptr<ILeaderBoardService> ServicesController::LeaderBoard() {
    Bind();
    return m_LeaderBoard;
}

std::shared_ptr<IScoreService> ServicesController::Score() {
    Bind();
    return m_Score;
}

const std::vector<std::shared_ptr<IAnalyticEvent>>& ServicesController::Analytics() {
    Bind();
    return m_ListAnalytics;
}

// The sink is not initialised here. One added after the wake step has missed the common Init
// round, so the caller must prepare it first.
void ServicesController::AddAnalyticSink(std::shared_ptr<IAnalyticEvent> sink) {
    Bind();
    if (sink) m_ListAnalytics.push_back(std::move(sink));
}

template <class F>
void ServicesController::EachSink(const char* what, F&& call) {
    // Goes by index and reads the size on each turn, because a sink's call may append another sink
    // and invalidate iterators. Each call has its own try block, so one failing sink does not keep
    // the event from those after it.
    for (size_t i = 0; i < m_ListAnalytics.size(); ++i) {
        // Copied: a sink's call may reach the hub, which may replace a slot.
        std::shared_ptr<IAnalyticEvent> sink = m_ListAnalytics[i];
        if (!sink) continue;
        try {
            call(*sink);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ServicesController: analytics sink ") + std::to_string(i) + " failed in " +
                               what + ": " + e.what());
        } catch (...) {
            engine::Log::Error(std::string("ServicesController: analytics sink ") + std::to_string(i) + " failed in " +
                               what);
        }
    }
}

void ServicesController::PushCachedEvents() {
    Bind();
    EachSink("PushCachedEvents", [](IAnalyticEvent& sink) { sink.PushCachedEvents(); });
}

void ServicesController::PushEvent(const std::string& eventName, const std::string& position, float value,
                                   AnalyticEvent::Params parameters) {
    Bind();
    // Older events go out first, so a sink that kept some back receives them ahead of this one.
    PushCachedEvents();
    // The count includes this event, so the first push of a name carries 1. After a developer
    // reset the same number is computed but not stored.
    parameters["count"] = IsDebugReset() ? m_EventCount->GetCount(eventName) + 1 : m_EventCount->IncreaseCount(eventName);
    parameters["Dx"] = m_Retention->GetCountDate();
    parameters["Dy"] = m_Retention->GetCountDay();
    parameters["cumulative_revenue"] = m_ServiceData->revTotalAd;
    if (!position.empty()) parameters["position"] = position;
    // Merged last, so a custom parameter replaces a standard one of the same name, "count" and
    // "position" included.
    if (auto custom = m_ServiceData->dictCustomParams.find(eventName); custom != m_ServiceData->dictCustomParams.end())
        for (auto& [key, v] : custom->second()) parameters[key] = v;
    EachSink("PushEvent", [&](IAnalyticEvent& sink) { sink.PushEvent(eventName, value, parameters); });

    const bool isFull = eventName == "show_full_ad";
    const bool isReward = eventName == "show_reward_ad";
    // The milestone events pushed below have other names, so the nested PushEvent calls stop here
    // and the recursion ends after one level.
    if (!isFull && !isReward) return;
    const int32_t inters = m_EventCount->GetCount("show_full_ad");
    const int32_t rewards = m_EventCount->GetCount("show_reward_ad");
    if (isFull) PushEventMilestoneAd(RevAdType::INTER, inters);
    else PushEventMilestoneAd(RevAdType::REWARD, rewards);
    PushEventMilestoneAd(RevAdType::INTER_N_REWARD, inters + rewards);
    // Counts both kinds together: 7 interstitials and 3 rewarded advertisements make 10 and
    // trigger a purchase report, and the next follows at 20.
    if ((inters + rewards) % 10 == 0) PushFBLogPurchase();
}

void ServicesController::PushEvent(const std::string& eventName, float value, AnalyticEvent::Params parameters) {
    PushEvent(eventName, "", value, std::move(parameters));
}

void ServicesController::PushEvent(const AnalyticEvent& analyticEvent) {
    PushEvent(analyticEvent.Name(), analyticEvent.GetValue(), analyticEvent.GetParams());
}

void ServicesController::PushEventMilestoneAd(RevAdType adType, int32_t count) {
    // 0 is divisible by every milestone, so without this test a count of 0 would fire them all.
    if (count < 1) return;
    auto list = m_DictListMilestoneAd.find(adType);
    if (list == m_DictListMilestoneAd.end()) return;
    for (int32_t milestone : list->second) {
        // Fires on each multiple: a milestone of 5 goes off at 5, 10 and 15. A milestone of 0 is
        // passed over because a remainder by zero is undefined.
        if (milestone == 0 || count % milestone != 0) continue;
        const std::string name = ServiceData::GetPrefixEvent(adType) + std::to_string(milestone);
        const float valueToSum = m_ServiceData->GetValueToSumRevAd(adType, milestone);
        engine::Log::Info(name + " valueToSum:" + std::to_string(valueToSum));
        engine::Log::Info(name + " lastRev:" + std::to_string(m_ServiceData->GetRevAd(adType) - valueToSum));
        PushEvent(name, valueToSum, {});
        // The mark moves after the value has been taken and pushed. With a bucket at 0.75 and a
        // mark of 0.5 the event carries 0.25; moving the mark first would make it 0.
        m_ServiceData->SetValueToSumRevAd(adType, milestone);
    }
}

float ServicesController::GetValueToSum() {
    engine::Prefs& prefs = world().prefs();
    // A mark found under its own preference key replaces the record's mark once. The key is then
    // deleted, or it would overwrite the newer mark on each later call.
    if (prefs.HasKey(LAST_TOTAL_REV)) {
        m_ServiceData->lastRevFBPurchase = prefs.GetFloat(LAST_TOTAL_REV, 0);
        prefs.DeleteKey(LAST_TOTAL_REV);
    }
    return m_ServiceData->GetRevFBPurchaseValueToSum();
}

void ServicesController::PushFBLogPurchase() {
    // Leaves before GetValueToSum, which moves the mark. Revenue that cannot be reported yet is
    // thus carried into the next report instead of being lost.
    if (!m_SetUpFacebook || !m_SetUpFacebook->IsReady()) return;
    Platform().Social()->LogPurchase(GetValueToSum(), "USD");
}

void ServicesController::SetUserProperty(const std::string& name, const std::string& value) {
    Bind();
    EachSink("SetUserProperty", [&](IAnalyticEvent& sink) { sink.SetUserProperty(name, value); });
}

int32_t ServicesController::GetEventCount(const std::string& eventName) {
    Bind();
    return m_EventCount->GetCount(eventName);
}

void ServicesController::SetRevAllAd(float value) {
    Bind();
    // Sets the total alone. Buckets, marks and thresholds stay as they are, and the milestones
    // compare themselves with the new total at the next impression.
    m_ServiceData->revTotalAd = value;
}

float ServicesController::GetRevAllAd() {
    Bind();
    return m_ServiceData->revTotalAd;
}

void ServicesController::SetPushCustomEventFirebase() {
    if (!config || !config->remoteCustomEventFirebase || !m_FirebaseAnalytic) return;
    // The remote key says "enabled" while the sink's flag says "disabled", hence the negation. A
    // missing key reads as true and leaves the sink on.
    m_FirebaseAnalytic->IsDisable = !DataRemote()->GetBool(config->remoteCustomEventFirebase->keyName, true);
}

void ServicesController::OpenPrivacyPolicyURL() {
    // A blank address is treated like an empty one, so the button does nothing.
    if (!config || config->privacyPolicy.find_first_not_of(" \t\r\n") == std::string::npos) return;
    world().application().OpenURL(config->privacyPolicy);
}

void ServicesController::RequestUserIdfa() {
    if (IsHaveIDFA()) {
        engine::Log::Warning("advertisingId known");
        return;
    }
    try {
        m_UserIDFA = Platform().AdvertisingId();
    } catch (const std::exception& e) {
        // Start-up does not depend on the identifier, so a failed read is logged and goes no
        // further.
        engine::Log::Warning(std::string("advertisingId could not be read: ") + e.what());
    }
}

bool ServicesController::SaveLogToFile() {
    Bind();
    const std::string folder = world().application().persistentDataPath;
    try {
        if (folder.empty()) throw std::runtime_error("no data folder");
        // The support file leaves the identifier out: only whether one is known.
        std::string text = std::string("IDFA:") + (IsHaveIDFA() ? "known" : "unknown");
        text += "\n\nLog:\n[";
        bool first = true;
        // The array is put together by hand, with a comma before each entry but the first; an
        // empty log gives "[]". It is finished before the log calls below, which may add lines to
        // this same queue.
        for (const Logs& line : SaveLog::GetLog()) {
            if (!first) text += ',';
            first = false;
            text += m_Json->ToJson(line);
        }
        text += ']';
        std::string playerData = "2";
        playerData += m_DataSecure->Encipher(m_Json->ToJson(PlayerData()));
        std::string serviceData = "2";
        serviceData += m_DataSecure->Encipher(m_Json->ToJson(m_ServiceData));
        engine::Log::Info("serviceDataEncrypt:\n" + serviceData);
        engine::Log::Info("playerDataEncrypt:\n" + playerData);
        text += "\n\nPlayerData:\n" + playerData + "\n\nServiceData:\n" + serviceData;
        std::ofstream file(std::filesystem::path(folder) / LOG_FILE, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing here brings a write error to light before true is returned; left to the
        // destructor it would go unnoticed.
        if (!file.flush()) throw std::runtime_error("write failed");
        return true;
    } catch (const std::exception&) {
        engine::Log::Warning("Log file is in use");
        return false;
    }
}

void ServicesController::SendEmail() {
    // The result is not used: the mail opens even when the log file could not be written.
    SaveLogToFile();
    const engine::Application& app = world().application();
    const std::string subject = app.productName + (Platform().IsAndroid() ? " Android Support" : " IOS Support");
    const std::string body = app.productName + " version: " + app.version + "\n" + "\n" + "Hello, " + "\n";
    // Subject and body are escaped because a raw space, line break or "&" would break up the
    // link's query part.
    world().application().OpenURL("mailto:" + (config ? config->emailSupport : std::string()) +
                                  "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

void ServicesController::SendATTAnalytic(const std::string& eventName) {
    const engine::Application& app = world().application();
    world().http().PostForm(STUDIO_ANALYTICS_URL, {{"data[bundleId]", app.identifier},
                                                   {"data[eventName]", eventName},
                                                   {"data[deviceModel]", engine::SystemInfo::deviceModel()},
                                                   {"data[deviceVersion]", engine::SystemInfo::operatingSystem()},
                                                   {"data[appVersion]", app.version}});
}

std::string ServicesController::MyEscapeURL(const std::string& url) {
    // Encoding under an empty name yields "=" plus the value, and substr drops that sign. Form
    // encoding writes a space as "+", which a mail link would show literally, so the loop turns it
    // into "%20". A real plus is already "%2B" by then: "a b+c" becomes "a%20b%2Bc".
    std::string escaped = engine::Http::FormEncode({{"", url}}).substr(1);
    std::string out;
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

// Packs major and minor version into one comparable number: "14.5.1" gives 14005, since reading
// the minor part stops at the second dot. "13" gives 13000, and a part without leading digits
// counts as 0.
int32_t ServicesController::GetIntDeviceVerion(const std::string& version) {
    const size_t dot = version.find('.');
    auto number = [](const std::string& text) {
        int32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    const int32_t major = number(version.substr(0, dot));
    const int32_t minor = dot == std::string::npos ? 0 : number(version.substr(dot + 1));
    return minor + 1000 * major;
}

// Finds the power of ten of the number's leading digit, with 10 as the smallest result: 7 and 99
// give 10, 250 gives 100. From ten billion upwards the loop runs out and the result stays at
// 1000000000.
int64_t ServicesController::GetMilestone(int64_t number) {
    int64_t power = 10;
    for (int k = 1; k <= 9; ++k, power *= 10)
        if (number / power <= 9) return power;
    return 1000000000;
}

void ServicesController::RateUs() {
    engine::Log::Warning("rate us");
    // Counts each request, also those that open nothing because the information never arrived.
    ++m_RateUsCount;
    if (!m_Review || !m_PlayReviewInfo) return;
    m_Review->LaunchReviewFlow(*m_PlayReviewInfo, [](IReviewSdk::ErrorCode error) {
        if (error != IReviewSdk::ErrorCode::NoError)
            engine::Log::Warning(std::string("launch review error:") + IReviewSdk::Name(error));
    });
}

bool ServicesController::IsNoAds() {
    Bind();
    return (config && config->IsNoAds) || m_ServiceData->isNoAds;
}

double ServicesController::Now() const { return engine::Time::realtimeSinceStartup(); }

bool ServicesController::InCoolDown(float timeCondition) const {
    // A negative time means that no advertisement has set the clock yet, so there is no cooldown.
    // With a condition of 30 and a show at 100 seconds, 120 is still inside and 130 is not.
    return lastFullAdsTime >= 0 && Now() - lastFullAdsTime < timeCondition;
}

bool ServicesController::IsConfigNoAds() {
    engine::Log::Info("config:" + std::string(config ? ServicesConfig::FILE : "none"));
    return config && config->IsNoAds;
}

bool ServicesController::IsRewardLoaded() {
    if (world().application().isEditor) return m_IsRewardLoaded;
    return Ads()->IsLoaded(AdsEnum::REWARD);
}

bool ServicesController::IsCanShowFullAds() { return Ads()->IsLoaded(AdsEnum::INTERSTITIAL); }

bool ServicesController::IsCanShowFullAdsWithTime(float timeCondition) {
    return !InCoolDown(timeCondition) && IsCanShowFullAds();
}

void ServicesController::ShowRewardAds(std::function<void()> closeCallback, std::function<void()> skipCallback,
                                       bool isResetInterCD) {
    Bind();
    // Here the reward is granted without an advertisement. The test uses isNoAdsReward rather than
    // isNoAds, as the latter alone does not waive rewarded advertisements.
    if (world().application().isEditor || (config && config->IsNoAds) || m_ServiceData->isNoAdsReward) {
        AddAdsVip();
        if (closeCallback) closeCallback();
        return;
    }
    // The player gets a notice and neither callback runs, so a caller must not wait for one of
    // them to carry on.
    if (!IsRewardLoaded()) {
        ToastGroup* toasts = Pool::Get<ToastGroup>();
        ToastNotify* toast = toasts ? toasts->Notify() : nullptr;
        if (toast) toast->ShowAdsNotReady();
        else engine::Log::Warning(std::string("ServicesController: no toast to show \"") + ToastNotify::ADS_NOT_READY + "\"");
        return;
    }
    engine::Log::Info("Show reward ads");
    if (!Ads()->IsLoaded(AdsEnum::REWARD)) {
        if (m_ServiceData->isInterFallbackForReward) {
            AddAdsVip();
            ShowFullAds({}, std::move(closeCallback), std::move(skipCallback));
        } else if (skipCallback) {
            skipCallback();
        }
        return;
    }
    engine::Ref<ServicesController> self(this);
    // The callbacks move into the closure, so they still run if the controller is destroyed while
    // the advertisement is open; only the bookkeeping is left out then.
    Ads()->Show(AdsEnum::REWARD, [self, closeCallback = std::move(closeCallback), skipCallback = std::move(skipCallback),
                                  isResetInterCD](const AdsEventArgs& result) {
        ServicesController* services = self.get();
        if (result.isSuccess && services) {
            // Restarts the interstitial cooldown on request, so that one does not follow right
            // after a rewarded advertisement.
            if (isResetInterCD) services->lastFullAdsTime = services->Now();
            EventController::RaiseEvent(EventName::GAMEPLAY_SHOW_REWARD_ADS);
            if (services->m_AdjustAnalytic) services->m_AdjustAnalytic->PushEventRewardAd();
            services->PushEvent("show_reward_ad");
            // Read after PushEvent, which raised the count, so the event carries a number that
            // includes this advertisement.
            const int64_t count = services->GetEventCount("show_reward_ad");
            EventController::RaiseEvent(EventName::SERVICE_PUSH_SHOW_REWARD, EventParam(nullptr, count));
            EventController::RaiseEvent(EventName::SERVICE_ON_SRA_DONE);
        }
        // A skipped advertisement that counts as successful is still recorded above but earns
        // nothing: the reward needs success without a skip.
        if (result.isSuccess && !result.isSkip) {
            AddAdsVip();
            if (closeCallback) closeCallback();
        } else if (skipCallback) {
            skipCallback();
        }
    });
}

bool ServicesController::ShowFullAdsWithTime(float timeCondition, std::function<void()> closeCallback,
                                             std::function<void()> canShowCallback, const std::string& position) {
    // The close callback runs here too, so the game goes on either way. True means the request was
    // passed to ShowFullAds, not that an advertisement appeared.
    if (IsNoAds() || InCoolDown(timeCondition)) {
        if (closeCallback) closeCallback();
        return false;
    }
    ShowFullAds(std::move(closeCallback), std::move(canShowCallback), {}, position);
    return true;
}

// closeCallback runs on each path, after the show or at once when there is none, which makes it
// the place to continue the game. The other two report the outcome and run before it; with
// advertisements switched off neither is called.
void ServicesController::ShowFullAds(std::function<void()> closeCallback, std::function<void()> canShowCallback,
                                     std::function<void()> cantShowCallback, const std::string& position) {
    if (IsNoAds()) {
        engine::Log::Info("show full ads");
        if (closeCallback) closeCallback();
        return;
    }
    // The placeholder service "shows" what it never loaded: not loaded is a failed show.
    if (!Ads()->IsLoaded(AdsEnum::INTERSTITIAL)) {
        if (cantShowCallback) cantShowCallback();
        if (closeCallback) closeCallback();
        return;
    }
    engine::Ref<ServicesController> self(this);
    Ads()->Show(AdsEnum::INTERSTITIAL, [self, position, closeCallback = std::move(closeCallback),
                                        canShowCallback = std::move(canShowCallback),
                                        cantShowCallback = std::move(cantShowCallback)](const AdsEventArgs& result) {
        ServicesController* services = self.get();
        if (result.isSuccess) {
            if (services) {
                services->PushEvent("show_full_ad", position, 1, {});
                if (services->m_AdjustAnalytic) services->m_AdjustAnalytic->PushEventFullAd();
                // Set after a successful show, so a failed one starts no cooldown.
                services->lastFullAdsTime = services->Now();
                const int64_t count = services->GetEventCount("show_full_ad");
                // The event goes out for the first 99 interstitials and not after that.
                if (count > 0 && count < 100)
                    EventController::RaiseEvent(EventName::SERVICE_PUSH_SHOW_INTER, EventParam(nullptr, count));
            }
            if (canShowCallback) canShowCallback();
        } else if (cantShowCallback) {
            cantShowCallback();
        }
        if (closeCallback) closeCallback();
    });
}

void ServicesController::ActiveNoAds(bool isActive) {
    Bind();
    m_ServiceData->isNoAds = m_ServiceData->isNoAdsReward = isActive;
    // Saved at once so that a purchase does not depend on a later save. The flags are set
    // beforehand, because both SaveData and SetActiveBanner read them.
    SaveData();
    SetActiveBanner(AdsEnum::BANNER_BOTTOM, !isActive);
}

void ServicesController::SetActiveBanner(AdsEnum bannerType, bool isActive) {
    Bind();
    // Only showing is refused; hiding goes through for owners of the pack as well, which
    // ActiveNoAds relies on.
    if (m_ServiceData->isNoAds && isActive) return;
    if (isActive) Ads()->Show(bannerType, {});
    else Ads()->Hide(bannerType);
}

}  // namespace Drovik

namespace Drovik {

float ServicesController::GetBannerHeight(const engine::CanvasScaler& canvasScaler) {
    const engine::Screen& screen = world().screen();
    const float bannerHeight = Ads()->GetBannerHeight();
    const float scale = canvasScaler.ComputeScaleFactor(screen.width, screen.height);
    engine::Log::Info("safeArea.y: " + std::to_string(screen.safeArea.y) + " bannerHeight: " + std::to_string(bannerHeight));
    const std::string model = engine::SystemInfo::deviceModel();
    // Compared as floats because integer division would cut 2340 / 1080 down to 2 and miss a tall
    // screen. The three listed models keep the factor 1.0 whatever their ratio.
    const bool tall = static_cast<float>(screen.height) / static_cast<float>(screen.width) > 2 &&
                      model != "iPhone10,3" && model != "iPhone10,6" && model != "iPhone11,2";
    // The banner height is divided by the canvas scale. With safeArea.y at 30, a banner of 150 and
    // a scale of 1.5 the result is 130, or 156 on a tall screen.
    return (tall ? 1.2f : 1.0f) * (screen.safeArea.y + bannerHeight / scale);
}

void ServicesController::ShowWhiteBanner() {
    engine::Templates& templates = world().templates();
    if (!templates.Has("CanvasBanner")) {
        engine::Log::Warning("ServicesController: no \"CanvasBanner\" to show");
        return;
    }
    engine::Node* canvas = templates.Instantiate("CanvasBanner", nullptr);
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    auto* strip = canvas ? canvas->GetComponentInChildren<BannerAds>(true) : nullptr;
    // Without a scaler or a strip the new canvas stays as the template made it.
    if (scaler && strip) strip->SetBannerHeight(GetBannerHeight(*scaler));
}

}  // namespace Drovik
