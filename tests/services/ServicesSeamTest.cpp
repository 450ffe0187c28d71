/*
 * Tests the service hub and the controllers around it by loading a scene into an engine world and
 * watching what comes out: stored preferences, analytic pushes, raised events and records in the
 * static Pool. The fixture holds the world, the store and the scene, but leaves loading to the
 * test, because some tests have to fill the store or add nodes first. After loading, a test drives
 * time by stepping the world, since advertisement answers and released waits arrive on a later
 * frame and not inside the call. The cheat code tests work on whole sessions instead, each with a
 * new world over the same folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/SqlitePrefs.h"
#include "modes/Game.h"
#include "services/ABTestController.h"
#include "services/AdsController.h"
#include "services/AdsMock.h"
#include "services/ConsentController.h"
#include "services/MainThreadDispatcher.h"
#include "services/ConsentMock.h"
#include "services/ServiceData.h"
#include "state/PlayerSecret.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameScene.h"
#include "support/ShippedData.h"
#include "support/TempFolder.h"
#include "tools/CheatCode.h"
#include "tools/TutorialController.h"

using namespace Drovik;
using scenetest::CountingPrefs;
using scenetest::GameScene;

namespace {

// One step at sixty frames a second, for tests that need a single pump without moving the clock
// far enough to matter to gaps of many seconds.
constexpr double FRAME = 1.0 / 60;

// A typed event whose parameters are read at the push.
struct LevelEvent : AnalyticEvent {
    int32_t level;
    explicit LevelEvent(int32_t l) : level(l) {}
    std::string Name() const override { return "play_level"; }
    // The map is built anew and returned by value, so entries added by the receiver do not reach
    // the event.
    Params GetParams() const override {
        Params params;
        params["level"] = level;
        return params;
    }
};

class ServicesSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.logSinks().SetStderr(false);
        // The raw pointer is taken before the move, because the world owns the store from SetPrefs
        // on. It serves to count commits and to look at entries behind the hub's back, and is
        // valid only while the world keeps this store.
        auto counting = std::make_unique<CountingPrefs>();
        prefs = counting.get();
        world.SetPrefs(std::move(counting));
    }
    // Adds the recorder as a sink on the first call and just returns it afterwards; the flag keeps
    // it from being added twice. The call goes through scene.services, so the scene has to be
    // loaded first, and a test calls it before the pushes it wants to see.
    AnalyticsRecorder& Analytics() {
        if (!m_Watching) scene.services->AddAnalyticSink(recorder);
        m_Watching = true;
        return *recorder;
    }
    // The world's real clock runs on by the frames stepped.
    void StepSeconds(double seconds) {
        // Moves in whole quarter seconds and rounds up: 31 takes 124 steps, 0 takes none, and 0.1
        // would still take one. A quarter is exact in binary, so the sum does not drift.
        for (double t = 0; t < seconds; t += 0.25) world.Step(0.25);
    }
    // The consent form answers after its delay; only then does the hub put the mediation module
    // in as the advertisement service, so a test's own service goes in after it.
    void SettleConsentForm() { StepSeconds(1); }

    // Declared before the scene and the recorder, so it is destroyed after them.
    engine::World world;
    CountingPrefs* prefs = nullptr;
    GameScene scene;
    std::shared_ptr<AnalyticsRecorder> recorder = std::make_shared<AnalyticsRecorder>();

private:
    bool m_Watching = false;
};

}  // namespace

// ---------------------------------------------------------------- hub

TEST_F(ServicesSeamTest, StoresBindOnceOverTheWorldsStoreAndLoadTheServicesRecord) {
    // This first scene only serves to write a record through a hub's secure store. The store
    // belongs to the world and not to the scene, so the hub loaded next finds the record at its
    // start.
    world.LoadScene([](engine::World& w) {
        auto* before = w.CreateNode("Before")->AddComponent<ServicesController>();
        ServiceData stored;
        stored.isNoAds = true;
        before->DataSecure()->SetObject(ServicesController::SERVICE_DATA_KEY, stored);
    });
    scene.Load(world);
    ServicesController& services = *scene.services;
    auto secure = services.DataSecure();
    EXPECT_EQ(secure, services.DataSecure());
    EXPECT_EQ(services.Json(), services.Json());
    EXPECT_TRUE(Pool::Get<ServiceData>()->isNoAds) << "the stored services record is loaded and published";

    services.DataNormal()->SetInt("plain", 3);
    EXPECT_EQ(prefs->GetInt("plain"), 3) << "the plain store keeps the key as given";
    // The default of -1 is what tells an absent key from a stored value.
    EXPECT_EQ(secure->GetInt("plain", -1), -1) << "and the secure store does not see it";
}

TEST_F(ServicesSeamTest, SaveDataSetsBothRecordsAndCommitsThemOnce) {
    scene.Load(world);
    // Loading commits by itself, so the count is taken here and only the difference is checked.
    // Two records saved with one commit each would give startUp + 2.
    const int startUp = prefs->commits;  // the first-run flag
    scene.services->SaveData();
    EXPECT_EQ(prefs->commits, startUp + 1);
    EXPECT_TRUE(scene.services->DataSecure()->HasKey(ServicesController::SERVICE_DATA_KEY));
    EXPECT_TRUE(scene.services->DataSecure()->HasKey(ServicesController::ANALYTIC_DATA_KEY));
    EXPECT_FALSE(prefs->HasPendingChanges());
}

TEST_F(ServicesSeamTest, PushesAndUserPropertiesReachThePlaceholderSink) {
    scene.Load(world);
    ServicesController& services = *scene.services;
    Analytics();
    services.PushEvent("play_level_3");
    services.PushEvent(LevelEvent(3));
    services.SetUserProperty("Level", "3");
    services.RateUs();

    const auto& events = Analytics().events();
    // Two entries from four calls: the user property and the rating request push no event. The
    // assertion also guards the indexing below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventName, "play_level_3");
    // The push gave no value, so this is the default that reaches the sink.
    EXPECT_EQ(events[0].value, 1.0f);
    // The hub adds its bookkeeping parameters to every push.
    EXPECT_EQ(events[0].param.size(), 4u);
    EXPECT_EQ(events[0].param.at("count").GetInt(), 1);
    EXPECT_EQ(events[1].eventName, "play_level");
    EXPECT_EQ(events[1].param.at("level").GetInt(), 3);
    EXPECT_EQ(Analytics().properties(), (std::vector<std::pair<std::string, std::string>>{{"Level", "3"}}));
    EXPECT_EQ(services.rateUsCount(), 1);
}

// ---------------------------------------------------------------- advertisements

TEST(AdsMockTest, AShowEndsWatchedToTheEndAtTheNextPumpWhateverTheKindAndTheLoadedFlag) {
    engine::World world;
    for (bool loaded : {true, false}) {
        for (AdsEnum kind : {AdsEnum::REWARD, AdsEnum::INTERSTITIAL}) {
            AdsMock ads(loaded);
            std::vector<AdsEventArgs> results;
            ads.Show(kind, [&](const AdsEventArgs& r) { results.push_back(r); });
            EXPECT_TRUE(results.empty()) << "never inside the call";
            // The first pump delivers the answer. The second is there to show that the callback is
            // not kept and run again.
            MainThreadDispatcher::Current().Pump(0);
            MainThreadDispatcher::Current().Pump(1);
            ASSERT_EQ(results.size(), 1u) << "once";
            EXPECT_TRUE(results[0].isSuccess);
            EXPECT_FALSE(results[0].isSkip) << "loaded: " << loaded;
            EXPECT_EQ(ads.IsLoaded(kind), loaded) << "the loaded flag is the constructor's";
        }
    }
}

TEST_F(ServicesSeamTest, InterstitialsKeepTheirGapAndCloseAtOnceWhenNotShown) {
    scene.Load(world);
    SettleConsentForm();
    ServicesController& services = *scene.services;
    Analytics();
    auto ads = std::make_shared<AdsMock>(true);
    services.SetAds(ads);
    int closes = 0, shows = 0;
    // One attempt with fresh counters. It is true only if the hub accepted the call and the show
    // callback ran exactly once, so a disagreement between the two counts as not shown. The close
    // callback is checked here for refused and shown attempts alike.
    auto show = [&](float gap) {
        closes = shows = 0;
        const bool tried = services.ShowFullAdsWithTime(gap, [&] { ++closes; }, [&] { ++shows; });
        world.Step(FRAME);  // a shown advertisement answers at the next pump
        EXPECT_EQ(closes, 1) << "the close callback runs in every case";
        return tried && shows == 1;
    };

    EXPECT_FALSE(show(30)) << "the first waits its gap from start-up";
    StepSeconds(31);
    EXPECT_TRUE(show(30));
    StepSeconds(20);
    EXPECT_FALSE(show(30));
    // A refused attempt must not restart the gap: 20 and 11 seconds make 31 since the last one
    // shown, while counting from the refusal would leave only 11 of the 30.
    StepSeconds(11);
    EXPECT_TRUE(show(30));
    EXPECT_EQ(ads->showCount(), 2);
    EXPECT_EQ(Analytics().events().back().eventName, "show_full_ad");

    // The gap is over again, so the refusals below must have another cause.
    StepSeconds(31);
    Pool::Get<ServiceData>()->isNoAds = true;
    EXPECT_FALSE(show(30)) << "no-ads bought";
    // Put back, so that the next refusal can only come from the config's flag.
    Pool::Get<ServiceData>()->isNoAds = false;
    auto config = std::make_shared<ServicesConfig>();
    config->IsNoAds = true;
    services.config = config;
    EXPECT_FALSE(show(30)) << "advertisements switched off";
    EXPECT_EQ(ads->showCount(), 2);
}

TEST_F(ServicesSeamTest, TheEndOfALostLevelStartsANewGameAfterTheInterstitialOrAtOnce) {
    scene.Load(world, [](engine::World&, engine::Node* root) {
        root->AddChild("ABTest")->AddComponent<ABTestController>();
        root->AddChild("Ads")->AddComponent<AdsController>();
    });
    SettleConsentForm();
    auto ads = std::make_shared<AdsMock>(true);
    scene.services->SetAds(ads);
    // At start-up inside the 30-second gap; after it one shows; the next follows inside the gap.
    for (auto [wait, shown] : {std::pair{0.0, 0}, std::pair{31.0, 1}, std::pair{0.0, 1}}) {
        StepSeconds(wait);
        // The raised events are counted anew in each pass, while showCount runs on over the
        // passes: 0, 1, 1.
        scene.recorder->events.clear();
        EventController::RaiseEvent(EventName::GAMEPLAY_END_LEVEL_ADS);
        // When an advertisement is shown, its answer comes at the next pump, and the new game
        // follows only then. Without this step the second pass would count no new game.
        world.Step(FRAME);
        EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_NEW_GAME), 1);
        EXPECT_EQ(ads->showCount(), shown);
    }
}

// ---------------------------------------------------------------- A/B tests

TEST_F(ServicesSeamTest, ApplyingATestPutsAFreshFlagRecordInThePoolAndTellsTheGame) {
    ABTestController* ab = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        _DrovikModules::JsonTextModule json;
        // The config and the stored entry are put in place before the controller is added, so that
        // it finds both when it starts.
        scene.services->config = json.FromJson<ServicesConfig>(ShippedDataText("config/services.json"));
        // With 0 stored here, isHaveSuggestIAP is expected to stay false below, as only variant 1
        // sets it.
        scene.services->DataNormal()->SetInt("AB_20240806", 0);
        ab = root->AddChild("ABTest")->AddComponent<ABTestController>();
    });
    // One frame lets the controller's start step run before the flags are read.
    world.Step(FRAME);
    EXPECT_EQ(Pool::Get<Game>()->timeDelayFullAds, 30.0f) << "the start step applies";
    // On the newest test the earlier tests' results hold.
    const Game& started = *Pool::Get<Game>();
    EXPECT_TRUE(started.isHaveTapDamge);
    EXPECT_TRUE(started.isHaveRnS && started.isHaveDailyQuest && started.isHaveDailySpin && started.isHaveNotification);
    EXPECT_EQ(started.sfaVer, 1);
    EXPECT_FALSE(started.isHaveSuggestIAP) << "only the newest test's update sets it, for variant 1";
    // The old record gets two values that differ from the defaults. A reused or copied record
    // would still show true and 50 after the test is applied, where a fresh one shows false and
    // 100.
    auto old = Pool::Get<Game>();
    old->isDebugReset = true;
    old->attackSpeedMultiply = 50;  // no test's handler writes it
    scene.recorder->events.clear();

    ab->ApplyAbTest(scene.services->config->abTestConfigs.back());
    auto fresh = Pool::Get<Game>();
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->isDebugReset);
    EXPECT_EQ(fresh->attackSpeedMultiply, 100);
    EXPECT_EQ(fresh->timeDelayFullAds, 30.0f);
    ASSERT_EQ(scene.recorder->Count(EventName::GAMEPLAY_APPLY_AB_TEST), 1);
    const auto& raised = scene.recorder->events.back();
    EXPECT_TRUE(raised.param.sender.IsEmpty() && raised.param.p0.IsEmpty());
}

// ---------------------------------------------------------------- consent

TEST_F(ServicesSeamTest, ConsentGivenBeforeStartsTheSceneAtOnce) {
    // Has to be stored before the load, because the controller decides during its start whether to
    // ask.
    prefs->SetInt(ConsentMock::IS_ACCEPT_CONSENT, 1);
    ConsentController* consent = nullptr;
    engine::Node* canvas = nullptr;
    scene.Load(world, [&](engine::World& w, engine::Node*) {
        consent = w.CreateNode("Consent")->AddComponent<ConsentController>();
        canvas = consent->node()->AddChild("Canvas");
        consent->canvasConsent = canvas;
    });
    // The test has not stepped the world since the load, so the session was counted within it.
    EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 1) << "members woke";
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(ServicesSeamTest, ConsentToAskWaitsForTheAcceptButtonAndRecordsIt) {
    ConsentController* consent = nullptr;
    engine::Node* panel = nullptr;
    engine::Button* accept = nullptr;
    scene.Load(world, [&](engine::World& w, engine::Node*) {
        consent = w.CreateNode("Consent")->AddComponent<ConsentController>();
        consent->canvasConsent = consent->node()->AddChild("Canvas");
        panel = consent->canvasConsent.get()->AddChild("Panel");
        consent->panelConsent = panel;
        accept = panel->AddChild("Accept")->AddComponent<engine::Button>();
        consent->btnAccept = accept;
    });
    world.Step(FRAME);
    EXPECT_TRUE(panel->activeInHierarchy()) << "the panel asks";
    EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 0) << "nothing woke";
    EXPECT_FALSE(prefs->HasKey(ConsentMock::IS_ACCEPT_CONSENT));

    // Runs the button's listeners directly, without pointer input. The checks that follow take no
    // step, so the start and the commit must happen inside the click.
    accept->onClick.Invoke();
    EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 1);
    EXPECT_EQ(prefs->GetInt(ConsentMock::IS_ACCEPT_CONSENT), 1);
    EXPECT_FALSE(prefs->HasPendingChanges()) << "the acceptance is committed at once";
    // A second click must not start the scene again, which would make the session 2.
    accept->onClick.Invoke();
    EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 1) << "the scene starts once";
}

// ---------------------------------------------------------------- tutorial

namespace {
// The wait and the note are taken by value, because a coroutine keeps its value parameters while
// it is suspended, whereas references to the caller's temporaries would dangle. `notes` is a plain
// pointer, so the vector has to outlive each resumption.
engine::Routine WaitThenNote(std::shared_ptr<EventYieldWait> wait, std::vector<std::string>* notes, std::string note) {
    co_await wait;
    notes->push_back(std::move(note));
}
}  // namespace

TEST_F(ServicesSeamTest, ATutorialWaitIsReleasedByItsEventOnly) {
    Drovik::TutorialController* tutorial = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        tutorial = root->AddChild("Tutorial")->AddComponent<Drovik::TutorialController>();
    });
    std::vector<std::string> notes;
    // The next wait asked for under the same name takes this one's place, so the routine started
    // on it stays suspended to the end of the test.
    auto replaced = tutorial->WaitForEvent(std::string(EventName::GAMEPLAY_TUTORIAL_STEP_3));
    engine::StartRoutine(tutorial, WaitThenNote(replaced, &notes, "replaced"));
    engine::StartRoutine(tutorial, WaitThenNote(tutorial->WaitForEvent(std::string(EventName::GAMEPLAY_TUTORIAL_STEP_3)),
                                                &notes, "step3"));
    // The name need not be one of the tutorial's steps; a plain string is matched in the same way.
    engine::StartRoutine(tutorial, WaitThenNote(tutorial->WaitForEvent("SOME_EVENT"), &notes, "any"));

    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_STEP_4);
    // Two frames give a wrongly released routine time to write its note before the list is
    // checked.
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_TRUE(notes.empty());

    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_STEP_3);
    EventController::RaiseEvent("SOME_EVENT");
    world.Step(FRAME);
    EXPECT_EQ(notes, (std::vector<std::string>{"step3", "any"}));
    EXPECT_TRUE(replaced->isKeepWaiting) << "a wait replaced for its name is never released";
}

// ---------------------------------------------------------------- developer resets

#if defined(TIDEWAR_DEV_TOOLS)
namespace {
// Plays one session on the store in `folder`: `play` runs after start-up, then the world steps
// until it quits (or a few frames and quits).
void Session(const TempFolder& folder, const std::function<void(engine::World&, CheatCode&)>& play) {
    // World and scene are local, so they are gone when the function returns, and the next session
    // builds new ones over the same folder.
    engine::World world;
    world.logSinks().SetStderr(false);
    world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder.path()));
    GameScene scene;
    CheatCode* cheat = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        cheat = root->AddChild("Cheat")->AddComponent<CheatCode>();
    });
    world.Step(FRAME);
    play(world, *cheat);
    // A cheat may already have asked to quit, which ends the stepping early; Quit is then not
    // called a second time.
    for (int i = 0; i < 3 && !world.quitting(); ++i) world.Step(FRAME);
    if (!world.quitting()) world.Quit();
}
}  // namespace

TEST(CheatCodeTest, ResettingThePlayerRecordKeepsTheOtherEntries) {
    TempFolder folder;
    Session(folder, [](engine::World& w, CheatCode&) {
        // Nothing is saved explicitly here. The 8 expected in the next session shows that ending a
        // session stores the record.
        _BaseBehaviour::PlayerData()->level = 8;
        w.prefs().SetInt("ABKEY", 2);
    });
    Session(folder, [](engine::World&, CheatCode& cheat) {
        EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 8);
        cheat.ResetPlayerDataWithoutChangeAb();
    });
    Session(folder, [](engine::World& w, CheatCode&) {
        // After the reset the third run counts as the first: level 1 and session 1, not 8 and 3.
        // ABKEY lies outside the player record and keeps its 2.
        EXPECT_EQ(_BaseBehaviour::PlayerData()->level, 1);
        EXPECT_EQ(_BaseBehaviour::PlayerData()->session, 1);
        EXPECT_EQ(w.prefs().GetInt("ABKEY"), 2);
    });
}

TEST(CheatCodeTest, ResettingEverythingLeavesAnEmptyStore) {
    TempFolder folder;
    Session(folder, [](engine::World& w, CheatCode&) { w.prefs().SetInt("ABKEY", 2); });
    Session(folder, [](engine::World&, CheatCode& cheat) { cheat.ResetPlayerData(); });
    // The store is opened directly, because another session would write start-up entries of its
    // own before it could be looked at.
    engine::SqlitePrefs reopened(folder.path());
    EXPECT_TRUE(reopened.Keys().empty());
}
#endif
