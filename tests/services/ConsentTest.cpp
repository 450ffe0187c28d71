/*
 * Checks the order in which consent, the scene start and the partner services follow each other,
 * and what the SDK set-up modules report when they are started more than once. ConsentRun builds a
 * whole start-up for one case: it fills prefs and config, loads the scene with the consent gate in
 * it, and records log and journal lines from then on. Tests step the world to let the simulated
 * delays run out, press the gate's buttons through onClick, and read the outcome from session,
 * prefs and the journal. The set-up module tests need no scene, because their SDK classes keep
 * each start's callback until the test answers it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Prefs.h"
#include "services/ApplovinConsentModule.h"
#include "services/ApplovinModule.h"
#include "services/ConsentController.h"
#include "services/MainThreadDispatcher.h"
#include "services/SetUpFacebookModule.h"
#include "services/SetUpFirebaseModule.h"
#include "services/SetUpSdkMock.h"
#include "services/SimulatedMediation.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/TempFolder.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

constexpr double FRAME = 1.0 / 30;
// The blanks around the key are there to be trimmed: the first test expects the mediation service
// to receive it without them.
constexpr const char* SDK_KEY = "  consent-test-key  ";

std::shared_ptr<ServicesConfig> KeyedConfig(const std::string& key) {
    auto config = std::make_shared<ServicesConfig>();
    // The ids are filled in for Android alone, so the tests count on the modules reading that
    // entry.
    config->ApplovinConfig.android = {key, "inter-1", "banner-1", "reward-1"};
    config->privacyPolicy = "https://privacy.example/tidewar";
    return config;
}

// `consent` is taken by value and its delay is overwritten, so a delay set by the caller is lost
// while region, form, answer and error are kept. The delays are short enough for the half second
// or full second that the tests step.
PlatformServicesConfig Quick(PlatformServicesConfig::Consent consent) {
    PlatformServicesConfig platform;
    platform.mediation.initDelay = 0.2f;
    platform.analytics.delay = 0.1f;
    platform.social.delay = 0.1f;
    consent.delay = 0.1f;
    platform.consent = consent;
    return platform;
}

PlatformServicesConfig::Consent Region(const std::string& region) {
    PlatformServicesConfig::Consent consent;
    consent.region = region;
    return consent;
}

// The game's start-up shape with the consent gate's canvas, a journal folder and the consent
// service as `platform` sets it; one per start.
struct ConsentRun {
    explicit ConsentRun(const PlatformServicesConfig& platform, const std::string& key = SDK_KEY,
                        bool acceptedBefore = false) {
        // Everything the start-up reads or reports to is set before Load(), because a run with
        // stored consent starts the scene inside that call. Subscribing later would lose the first
        // log lines. The handlers keep `this`, so a run must stay where it was built.
        world.logSinks().SetStderr(false);
        world.logSinks().Subscribe([this](const std::string& text, const std::string&, engine::LogKind) {
            logs.push_back(text);
        });
        world.application().persistentDataPath = folder.path().string();
        // Plays the part of an earlier run in which the player accepted. Written after Load() it
        // would come too late for the gate to see.
        if (acceptedBefore) world.prefs().SetInt(ApplovinConsentModule::IS_ACCEPT_CONSENT, 1);
        scene.Load(world, [&](engine::World& w, engine::Node*) {
            // Config and platform have to be on the services before the gate is built on the last
            // line of this callback, as the gate's check depends on the key and the simulated
            // region.
            scene.services->config = KeyedConfig(key);
            scene.services->platformConfig = platform;
            scene.services->Platform().journal().Watch([this](const std::string& line) { journal.push_back(line); });
            consent = ConsentController::Build(w);
        });
    }
    void StepSeconds(double seconds) {
        // Rounds up to whole frames: 0.05 seconds at 30 frames a second makes two steps.
        for (double t = 0; t < seconds; t += FRAME) world.Step(FRAME);
    }
    // Compares with exactly 1, so this turns false again if the start ran twice.
    bool Started() const { return _BaseBehaviour::PlayerData()->session == 1; }
    // Looks at the whole hierarchy, so a panel that is itself active under a hidden canvas counts
    // as down.
    bool PanelUp() const { return consent->panelConsent.get()->activeInHierarchy(); }
    // A plain substring search over the lines. The JSON fragments passed to Journal() must
    // therefore match the journal's key order and spacing exactly.
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool Journal(const std::string& part) const { return Has(journal, part); }
    bool Logged(const std::string& part) const { return Has(logs, part); }
    // The cast gives null both for an empty pointer and for another kind of ads module, so this is
    // true only once the real one has taken its place.
    bool AdsStarted() { return std::dynamic_pointer_cast<ApplovinModule>(scene.services->Ads()) != nullptr; }

    // Before the world, which logs and journals until it is gone.
    std::vector<std::string> journal;
    std::vector<std::string> logs;
    // Members are destroyed in reverse order, so the folder outlives the world that has it as its
    // data path.
    TempFolder folder;
    engine::World world;
    GameScene scene;
    // Set inside the Load() callback and valid from the end of the constructor.
    ConsentController* consent = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- the first gate

TEST(Consent, OutsideTheRegionsTheSceneStartsOnceTheServiceAnswersAndTheAcceptanceIsStored) {
    ConsentRun run(Quick(Region("outside")));
    engine::World& world = run.world;
    ConsentController* consent = run.consent;
    // One frame is about 0.03 seconds, well short of the 0.2 seconds the mediation service takes
    // to report.
    world.Step(FRAME);
    EXPECT_FALSE(run.Started()) << "the scene waits for the mediation service's report";
    EXPECT_TRUE(consent->loadingObj.get()->activeInHierarchy()) << "the spinner turns meanwhile";
    // Now the report is in. Outside the regions it counts as consent without the player being
    // asked, which is why the canvas is hidden and the acceptance stored.
    run.StepSeconds(0.5);
    EXPECT_TRUE(run.Started());
    EXPECT_FALSE(consent->canvasConsent.get()->activeSelf());
    EXPECT_FALSE(consent->IsAwaitingPlayer());
    EXPECT_EQ(world.prefs().GetInt(ApplovinConsentModule::IS_ACCEPT_CONSENT), 1);
    EXPECT_EQ(run.scene.services->Mediation()->sdkKey(), "consent-test-key") << "the key is trimmed";
}

TEST(Consent, InsideARegionOrUnknownThePanelHoldsTheSceneUntilAccept) {
    // An unknown region is treated like one inside: when in doubt, the player is asked.
    for (const char* region : {"inside", "unknown"}) {
        SCOPED_TRACE(region);
        ConsentRun run(Quick(Region(region)));
        engine::World& world = run.world;
        ConsentController* consent = run.consent;
        run.StepSeconds(0.5);
        EXPECT_TRUE(run.PanelUp());
        EXPECT_FALSE(consent->loadingObj.get()->activeInHierarchy());
        EXPECT_TRUE(consent->IsAwaitingPlayer());
        EXPECT_FALSE(run.Started());

        consent->btnConsentURL.get()->onClick.Invoke();
        // Frames are stepped so that a start set off later by the click would show up too, not
        // just one made within it.
        run.StepSeconds(0.1);
        EXPECT_FALSE(run.Started()) << "Privacy only opens the page";
        ASSERT_FALSE(world.application().openedUrls().empty());
        EXPECT_EQ(world.application().openedUrls().back(), "https://privacy.example/tidewar");
        EXPECT_TRUE(run.Logged("opening the privacy page"));
        EXPECT_FALSE(world.prefs().HasKey(ApplovinConsentModule::IS_ACCEPT_CONSENT));

        // No step follows, so the scene has to start within the click itself.
        consent->btnAccept.get()->onClick.Invoke();
        EXPECT_TRUE(run.Started());
        EXPECT_FALSE(consent->IsAwaitingPlayer());
        EXPECT_EQ(world.prefs().GetInt(ApplovinConsentModule::IS_ACCEPT_CONSENT), 1);
        EXPECT_FALSE(world.prefs().HasPendingChanges()) << "committed at once";
        // A second press, as from a quick double tap, must not run the start callback again. The
        // session would read 2 if it did.
        consent->btnAccept.get()->onClick.Invoke();
        run.StepSeconds(0.1);
        EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 1) << "onGetDone runs once";
    }
}

TEST(Consent, ASecondRunStartsAtOnceEvenInsideARegion) {
    // The region would normally bring up the panel, but the stored acceptance is looked at first
    // and settles the matter within Load().
    ConsentRun run(Quick(Region("inside")), SDK_KEY, true);
    EXPECT_TRUE(run.Started()) << "no frame and no service answer needed";
    EXPECT_FALSE(run.consent->canvasConsent.get()->activeSelf());
}

TEST(Consent, ABlankKeyAsksThePlayerAtOnceAndTheSceneStartsOnAccept) {
    // With a usable key this region would let the player in unasked. A key of blanks trims to
    // nothing, so the mediation service cannot be asked and the gate turns to the player before
    // any frame has run.
    ConsentRun run(Quick(Region("outside")), "   ");
    EXPECT_TRUE(run.consent->IsAwaitingPlayer()) << "no key, no region to ask about";
    EXPECT_TRUE(run.Logged("no mediation SDK key"));
    run.consent->btnAccept.get()->onClick.Invoke();
    EXPECT_TRUE(run.Started());
}

// A mediation service already up answers inside the start call: heard only when the gate
// listens before it asks.
struct AtOnceMediation : SimulatedMediation {
    using SimulatedMediation::SimulatedMediation;
    Handlers kept;
    int starts = 0;
    void SetHandlers(Handlers handlers) override {
        // Copied before the original is moved on to the base class. The copy lets Initialize()
        // answer by itself and lets the test see when the gate has taken its handler away.
        kept = handlers;
        SimulatedMediation::SetHandlers(std::move(handlers));
    }
    // The base version is not called, so the one answer is the one given inside this call. A gate
    // that set its handler after asking would miss it and never answer.
    void Initialize(const std::vector<std::string>& units) override {
        ++starts;
        EXPECT_TRUE(units.empty()) << "the gate starts the service with no ad units";
        // The handler is copied out before it is called, because the gate clears its handlers
        // while hearing the answer. Called through `kept`, the function would be replaced while it
        // is still running.
        if (auto heard = kept.onInitialized) heard({"US", ConsentDialogState::DoesNotApply});
    }
};

TEST(ConsentModule, ListensToTheMediationStartBeforeAskingForIt) {
    engine::Prefs prefs;
    auto mediation = std::make_shared<AtOnceMediation>(PlatformServicesConfig::Mediation{}, true);
    auto module = std::make_shared<ApplovinConsentModule>(prefs, mediation, true);
    // A key is needed here, since a blank one would send the gate to the player instead of the
    // mediation service.
    module->m_ApplovinConfig = KeyedConfig("key")->ApplovinConfig;
    std::vector<bool> answers;
    module->CheckConsent([&](bool given) { answers.push_back(given); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(prefs.HasKey(ApplovinConsentModule::IS_ACCEPT_CONSENT)) << "does not apply is stored as accepted";
    EXPECT_FALSE(mediation->kept.onInitialized) << "the gate stops listening once it heard";
    // The first answer is now in prefs, so this call is settled from there, and `starts` stays at
    // 1.
    module->CheckConsent([&](bool given) { answers.push_back(given); });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(mediation->starts, 1) << "stored consent answers without the service";
}

// ---------------------------------------------------------------- the consent form

TEST(Consent, EachFormErrorEndsTheWaitAndTheServicesStartWithConsent) {
    // `reachable` false makes the platform offline, which has to end the wait just as a form error
    // does.
    struct Case {
        const char* form;
        const char* error;
        bool reachable;
    };
    // The first three break the form at its update, load and show stages. The fourth has no form
    // and no error, and the last has a form but no network.
    const Case cases[] = {
        {"required", "update", true}, {"required", "load", true}, {"required", "show", true},
        {"none", "none", true},       {"required", "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "/" + c.error + (c.reachable ? "" : "/offline"));
        PlatformServicesConfig::Consent form;
        form.form = c.form;
        form.formError = c.error;
        PlatformServicesConfig platform = Quick(form);
        platform.reachable = c.reachable;
        // Consent is stored beforehand so that the first gate opens at once, and the form is the
        // one thing left holding back the ads.
        ConsentRun run(platform, SDK_KEY, true);
        ASSERT_TRUE(run.Started());
        EXPECT_FALSE(run.AdsStarted()) << "ads wait for the form";
        run.StepSeconds(1.0);
        EXPECT_TRUE(run.scene.services->IsConsentSettled());
        EXPECT_TRUE(run.AdsStarted()) << "the wait ended";
        EXPECT_EQ(run.scene.recorder->Count(EventName::SERVICE_FACEBOOK_LOADED), 1);
        // A form that could not be shown counts as consent given, and the partners are told so. A
        // refusal is a different case, covered by the next test.
        EXPECT_TRUE(run.scene.services->Mediation()->hasUserConsent());
        EXPECT_TRUE(run.Journal(R"("call":"third_party_sharing","enabled":true)"));
        // The case with neither a form nor an error has nothing to log and is passed over here.
        if (std::string(c.error) != "none" || !c.reachable) {
            EXPECT_TRUE(run.Logged("CMP ")) << "the error is logged";
        }
    }
}

TEST(Consent, ARefusedFormKeepsThePartnersSwitchesOffAndAnAcceptedOneOn) {
    for (const char* answer : {"refuse", "accept"}) {
        SCOPED_TRACE(answer);
        const bool given = std::string(answer) == "accept";
        PlatformServicesConfig::Consent form;
        form.form = "required";
        form.answer = answer;
        ConsentRun run(Quick(form), SDK_KEY, true);
        // The ads start after a refusal too. The answer changes what the partners are allowed to
        // do, not whether the wait ends.
        run.StepSeconds(1.0);
        ASSERT_TRUE(run.AdsStarted());
        ServicesController& services = *run.scene.services;
        EXPECT_EQ(services.IsConsentGiven(), given);
        EXPECT_EQ(services.Ads()->IsAcceptGDPR(), given);
        EXPECT_EQ(services.Mediation()->hasUserConsent(), given) << "the mediation module hears the answer";
        const std::string enabled = given ? "true" : "false";
        EXPECT_TRUE(run.Journal(R"("call":"third_party_sharing","enabled":)" + enabled));
        // The answer has to reach every partner switch: sharing, advertiser tracking and id
        // collection are journalled as separate calls, and each is checked for the same value.
        EXPECT_TRUE(run.Journal(R"("call":"advertiser_tracking","enabled":)" + enabled));
        EXPECT_TRUE(run.Journal(R"("call":"advertiser_id_collection","enabled":)" + enabled));
    }
}

// ---------------------------------------------------------------- SDK set-up modules

namespace {

// Holds each start's answer until the test gives it.
struct HeldAnalyticsSdk : IAnalyticsSdk {
    // Keeps one callback per Initialize call, so the size counts the starts and the test chooses
    // when, and with what result, each one ends.
    std::vector<std::function<void(bool)>> starts;
    void Initialize(std::function<void(bool)> done) override { starts.push_back(std::move(done)); }
    void LogEvent(const std::string&, const SdkParams&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

struct HeldSocialSdk : ISocialSdk {
    std::vector<std::function<void(bool)>> starts;
    // Separate from the answer given through `starts`. A test that reports success has to set this
    // first, so that the SDK's own state agrees when the module looks at it.
    bool up = false;
    int activations = 0;
    void Initialize(std::function<void(bool)> done) override { starts.push_back(std::move(done)); }
    bool IsInitialized() const override { return up; }
    void SetAdvertiserTracking(bool) override {}
    void SetAdvertiserIDCollectionEnabled(bool) override {}
    void ActivateApp() override { ++activations; }
    std::string SdkVersion() const override { return "1"; }
    std::string AppId() const override { return ""; }
    void LogEvent(const std::string&, float, const AnalyticEvent::Params&) override {}
    void LogPurchase(float, const std::string&) override {}
};

}  // namespace

TEST(SetUpModules, ARepeatedAnalyticsInitAnswersAtOnceWithHowTheStartEnded) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        engine::World world;
        world.logSinks().SetStderr(false);
        auto sdk = std::make_shared<HeldAnalyticsSdk>();
        SetUpFirebaseModule module(sdk);
        std::vector<std::string> heard;
        module.Init([&](bool r) { heard.push_back(std::string("first:") + (r ? "1" : "0")); });
        EXPECT_EQ(module.GetState(), SdkState::Initializing);
        // While a start is running, a further Init() replaces the waiting callback instead of
        // queuing behind it, so "first" is never heard.
        module.Init([&](bool r) { heard.push_back(std::string("newest:") + (r ? "1" : "0")); });
        EXPECT_TRUE(heard.empty()) << "no answer while it starts";
        ASSERT_EQ(sdk->starts.size(), 1u) << "one start only";
        // The answer goes straight through to the callback, with no dispatcher in between, unlike
        // the social module below.
        sdk->starts[0](ok);
        const std::string bit = ok ? "1" : "0";
        EXPECT_EQ(heard, std::vector<std::string>{"newest:" + bit}) << "the newest callback hears the end";
        EXPECT_EQ(module.GetState(), ok ? SdkState::Initialized : SdkState::FailInit);
        EXPECT_EQ(module.IsReady(), ok);
        // A finished start is final, whether it worked or not: the module repeats the result and
        // does not go back to the SDK, even after a failure.
        module.Init([&](bool r) { heard.push_back(std::string("again:") + (r ? "1" : "0")); });
        EXPECT_EQ(heard.back(), "again:" + bit);
        EXPECT_EQ(sdk->starts.size(), 1u) << "never started again";
    }
}

TEST(SetUpModules, ASocialInitWhileStartingCallsNothingAndAFailedStartMayBeTriedAgain) {
    engine::World world;
    world.logSinks().SetStderr(false);
    auto sdk = std::make_shared<HeldSocialSdk>();
    SetUpFacebookModule module(sdk);
    std::vector<std::string> heard;
    module.Init([&](bool r) { heard.push_back(std::string("first:") + (r ? "1" : "0")); });
    // The opposite of the analytics module: the callback already waiting is kept, and this one is
    // ignored and never called.
    module.Init([&](bool r) { heard.push_back(std::string("second:") + (r ? "1" : "0")); });
    ASSERT_EQ(sdk->starts.size(), 1u);
    sdk->starts[0](false);
    EXPECT_TRUE(heard.empty()) << "the answer comes through the dispatcher";
    // The SDK's answer is queued, and the module's callback runs when the queue is pumped. Without
    // this line nothing would be heard.
    MainThreadDispatcher::Current().Pump(1);
    EXPECT_EQ(heard, std::vector<std::string>{"first:0"});
    // A failed start goes back to NotInit, which is what allows another try. The state alone
    // cannot tell it from a module never started, so callers need IsFailed() for that.
    EXPECT_EQ(module.GetState(), SdkState::NotInit);
    EXPECT_TRUE(module.IsFailed());

    module.Init([&](bool r) { heard.push_back(std::string("retry:") + (r ? "1" : "0")); });
    ASSERT_EQ(sdk->starts.size(), 2u) << "a failed start may be tried again";
    sdk->up = true;
    sdk->starts[1](true);
    // Success brings three changes together: the state becomes Initialized, the app is activated
    // once, and the failure left by the first try is cleared.
    MainThreadDispatcher::Current().Pump(2);
    EXPECT_EQ(heard.back(), "retry:1");
    EXPECT_EQ(module.GetState(), SdkState::Initialized);
    EXPECT_EQ(sdk->activations, 1);
    EXPECT_FALSE(module.IsFailed());
}

TEST(SetUpModules, ThePlaceholderHasFailedAndSaysSoAtOnce) {
    SetUpSdkMock mock;
    std::vector<bool> heard;
    // The callback runs within Init() and reports false, so code waiting for this service goes on
    // at once instead of hanging on an SDK that will never start.
    mock.Init([&](bool r) { heard.push_back(r); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(mock.GetState(), SdkState::FailInit);
    EXPECT_FALSE(mock.IsReady());
}
