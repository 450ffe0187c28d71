/*
 * Checks advertising at two levels: ApplovinModule alone over a simulated mediation service, and
 * the services hub with its AdsController in a loaded scene. In the module tests, load and show
 * results reach the caller when the main thread dispatcher is pumped, which ModuleRig does with a
 * clock of its own. In the scene tests world.Step moves time, and raised events, analytics counts
 * and the toast tell what happened. The pump and step lengths are chosen around the delays that
 * QuickMediation sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "state/BattleSaveData.h"
#include "modes/Game.h"
#include "services/AdsController.h"
#include "services/AdsMock.h"
#include "services/ApplovinModule.h"
#include "services/MainThreadDispatcher.h"
#include "services/ServiceData.h"
#include "services/SimulatedMediation.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "ui/ToastGroup.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

// The log test also searches for the ending of this text on its own, so changing the key means
// changing the search there.
constexpr const char* SDK_KEY = "secret-mediation-key-7f3a";
constexpr double FRAME = 1.0 / 60;

// Short, known timings: the service is up after 0.5 s, a load answers after 0.25 s, an
// interstitial closes after 3 s and a rewarded advertisement after 5 s. Changing one means
// checking the waits in the tests again.
PlatformServicesConfig::Mediation QuickMediation() {
    PlatformServicesConfig::Mediation m;
    m.initDelay = 0.5f;
    m.loadDelay = 0.25f;
    m.interstitialSeconds = 3;
    m.rewardSeconds = 5;
    return m;
}

// The braces fill the entry by position: the key first, then the interstitial, banner and rewarded
// units. Only the key varies between tests.
std::shared_ptr<ServicesConfig> KeyedConfig(const std::string& key) {
    auto config = std::make_shared<ServicesConfig>();
    config->ApplovinConfig.android = {key, "inter-1", "banner-1", "reward-1"};
    return config;
}

// The simulated service, counting the loads the module asks for and able to answer its start
// inside the start call.
struct CountingMediation : SimulatedMediation {
    using SimulatedMediation::SimulatedMediation;
    int interLoads = 0, rewardLoads = 0;
    bool answerInTheCall = false;
    Handlers kept;
    void SetHandlers(Handlers handlers) override {
        // Copied before the move below, since `handlers` must not be read after it. The copy is
        // what the answer inside Initialize calls.
        kept = handlers;
        SimulatedMediation::SetHandlers(std::move(handlers));
    }
    void Initialize(const std::vector<std::string>& units) override {
        if (!answerInTheCall) return SimulatedMediation::Initialize(units);
        // On this path the base service is never started, so m_Up has to report the service as up.
        // It is set before the handler runs, so that a handler asking IsInitialized gets true.
        m_Up = true;
        kept.onInitialized({"US"});
    }
    bool IsInitialized() const override { return m_Up || SimulatedMediation::IsInitialized(); }
    void LoadInterstitial(const std::string& unit) override {
        // Counted before the base takes over, so loads that later fail are counted too.
        ++interLoads;
        SimulatedMediation::LoadInterstitial(unit);
    }
    void LoadRewarded(const std::string& unit) override {
        ++rewardLoads;
        SimulatedMediation::LoadRewarded(unit);
    }

private:
    bool m_Up = false;
};

// A module over the simulated service, outside any scene: the test pumps the dispatcher.
struct ModuleRig {
    std::shared_ptr<CountingMediation> sdk;
    std::shared_ptr<ApplovinModule> module;
    int inits = 0;
    double now = 0;

    // Passing `shared` puts a second rig on a service that is already in use; `m` then has no
    // effect, because no new service is made.
    explicit ModuleRig(PlatformServicesConfig::Mediation m = QuickMediation(),
                       std::shared_ptr<CountingMediation> shared = nullptr)
        : sdk(shared ? shared : std::make_shared<CountingMediation>(m, true)),
          module(std::make_shared<ApplovinModule>(sdk, nullptr, true, false)) {}
    // The callback drops its bool, so `inits` tells how often the start was answered and not
    // whether it succeeded.
    void Init(const std::string& key = SDK_KEY) {
        module->Init({}, KeyedConfig(key)->ApplovinConfig, {}, true, true, [this](bool) { ++inits; }, {});
    }
    void Pump(double seconds) {
        // Advances in steps of 0.05 s. The dispatcher is handed an absolute time that carries on
        // from one call to the next, so waits add up. `t` is a sum of inexact doubles, and a call
        // may therefore make one pump more than the division suggests.
        for (double t = 0; t < seconds; t += 0.05) MainThreadDispatcher::Current().Pump(now += 0.05);
    }
};

class AdsTest : public ::testing::Test {
protected:
    // Loads the game's start-up shape with the ads controller, a toast and the simulated
    // mediation service as `mediation` sets.
    void Load(std::shared_ptr<ServicesConfig> config, PlatformServicesConfig::Mediation mediation = QuickMediation()) {
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            scene.services->config = config;
            PlatformServicesConfig platform;
            platform.mediation = mediation;
            scene.services->platformConfig = platform;
            ads = root->AddChild("Ads")->AddComponent<AdsController>();
            engine::Node* toasts = root->AddChild("Toasts");
            toasts->AddComponent<ToastGroup>();
            toast = toasts->AddChild("Notify")->AddComponent<ToastNotify>();
            toast->node()->AddComponent<engine::Text>();
            // Hidden at first, so a toast that shows later was opened by the request under test.
            toast->node()->SetActive(false);
        });
        scene.services->AddAnalyticSink(analytics);
        // The cool-down test counts on 30 seconds between interstitials, so the value is written
        // here rather than left to the record.
        Pool::Get<Game>()->timeDelayFullAds = 30;
    }
    void StepSeconds(double seconds) {
        // 0.25 is exact in binary, so the steps add up without drift: 3.5 seconds are 14 steps.
        for (double t = 0; t < seconds; t += 0.25) world.Step(0.25);
    }
    // Plays one rewarded advertisement through the simulated service; answers the advertising
    // events raised and the callbacks run, in order.
    std::vector<std::string> WatchReward(bool completes) {
        auto mediation = QuickMediation();
        mediation.rewardCompletes = completes;
        Load(KeyedConfig(SDK_KEY), mediation);
        // Two seconds cover the 0.5 s start and the 0.25 s load with time to spare.
        StepSeconds(2);
        EXPECT_TRUE(scene.services->IsRewardLoaded()) << "the load loop keeps one ready";
        std::vector<std::string> journal;
        // The recorder and both callbacks write into one list, which is what lets a test check
        // events and callbacks in a single order.
        scene.recorder->journal = &journal;
        scene.services->ShowRewardAds([&] { journal.push_back("reward"); }, [&] { journal.push_back("skip"); });
        EXPECT_TRUE(scene.services->Mediation()->cardNode()->activeSelf()) << "the card covers the screen";
        StepSeconds(6);
        // Detached before returning, because the list is a local and the recorder would otherwise
        // keep a pointer to it.
        scene.recorder->journal = nullptr;
        EXPECT_FALSE(scene.services->Mediation()->cardNode()->activeSelf()) << "the card closed itself";
        EXPECT_GT(analytics->Count("rev_reward_ad"), 0) << "the impression is paid either way";
        // Leaves out the two recurring service events, whose number depends on the time stepped
        // and not on the advertisement. The local name hides the controller member inside this
        // function.
        std::vector<std::string> ads;
        for (const std::string& name : journal)
            if (name != EventName::SERVICE_COUNT_ONE_SEC && name != EventName::SERVICE_UPDATE_TIME_SERVER)
                ads.push_back(name);
        return ads;
    }

    engine::World world;
    // Built from `world`, so it has to be declared after it.
    LogCapture logs{world};
    GameScene scene;
    AdsController* ads = nullptr;
    ToastNotify* toast = nullptr;
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
};

}  // namespace

// ---------------------------------------------------------------- the mediation module

TEST(ApplovinModuleTest, ResultsArriveAtTheNextPumpOnce) {
    engine::World world;
    ModuleRig rig;
    rig.Init();
    rig.Pump(1);
    ASSERT_EQ(rig.inits, 1);
    std::vector<std::string> results;
    // Makes a callback that notes its label with the outcome, such as "load+" or "load-". `what`
    // is captured by copy because the callback runs after `note` has returned.
    auto note = [&](const char* what) { return [&, what](const AdsEventArgs& r) { results.push_back(std::string(what) + (r.isSuccess ? "+" : "-")); }; };

    rig.module->Load(AdsEnum::INTERSTITIAL, note("load"));
    rig.Pump(0.5);
    ASSERT_EQ(results, (std::vector<std::string>{"load+"}));
    rig.module->Load(AdsEnum::INTERSTITIAL, note("again"));
    EXPECT_EQ(results.size(), 1u) << "a ready interstitial answers at the next pump, not in the call";
    // One pump of 0.01 s is far shorter than the 0.25 s load delay, so the answer cannot come from
    // a new load.
    MainThreadDispatcher::Current().Pump(rig.now += 0.01);
    EXPECT_EQ(results.back(), "again+");
    // This first load only makes a rewarded advertisement ready; the second one asks while it is
    // ready and must stay silent.
    rig.module->Load(AdsEnum::REWARD, {});
    rig.Pump(0.5);
    rig.module->Load(AdsEnum::REWARD, note("reward"));
    rig.Pump(0.5);
    EXPECT_EQ(results.size(), 2u) << "a ready rewarded advertisement reports nothing";

    rig.module->Show(AdsEnum::INTERSTITIAL, note("show"));
    // 2.9 s stops just short of the 3 s the interstitial plays and the next 0.2 s passes its end.
    // The 10 s after that would bring out a second answer.
    rig.Pump(2.9);
    EXPECT_EQ(results.size(), 2u) << "an interstitial answers when it closes";
    rig.Pump(0.2);
    rig.Pump(10);
    EXPECT_EQ(results, (std::vector<std::string>{"load+", "again+", "show+"})) << "once";
}

TEST(ApplovinModuleTest, StartsWhetherTheServiceAnswersLaterInTheCallOrIsUpAlready) {
    engine::World world;
    {  // later: after the service's start delay
        ModuleRig rig;
        rig.Init();
        EXPECT_EQ(rig.inits, 0);
        EXPECT_FALSE(rig.module->IsLoaded(AdsEnum::BANNER_BOTTOM));
        // Just past the 0.5 s start delay; before it, neither the callback nor the banner may
        // report anything.
        rig.Pump(0.6);
        EXPECT_EQ(rig.inits, 1);
        EXPECT_TRUE(rig.module->isInit());
        // A second module over the same service, which is up by now, starts at once.
        ModuleRig second(QuickMediation(), rig.sdk);
        second.Init();
        // There is no pump between Init and this check, so the answer came inside the call.
        EXPECT_EQ(second.inits, 1);
        EXPECT_TRUE(second.module->isInit());
        rig.Pump(1);
        EXPECT_EQ(rig.inits + second.inits, 2) << "each start answered once";
    }
    {  // in the call: the handler was subscribed before the start
        ModuleRig rig;
        rig.sdk->answerInTheCall = true;
        rig.Init();
        EXPECT_EQ(rig.inits, 1);
        // Another second gives a repeated answer time to arrive.
        rig.Pump(1);
        EXPECT_EQ(rig.inits, 1);
    }
}

TEST(ApplovinModuleTest, ABlankKeyStartsNothingAndFailsEveryLoadAndShow) {
    engine::World world;
    LogCapture logs(world);
    ModuleRig rig;
    // Two spaces count as no key. The start callback is not run at all, not even with false, while
    // loads and shows still answer their callers with a failure.
    rig.Init("  ");
    rig.Pump(2);
    EXPECT_EQ(rig.inits, 0);
    std::vector<bool> results;
    rig.module->Load(AdsEnum::INTERSTITIAL, [&](const AdsEventArgs& r) { results.push_back(r.isSuccess); });
    rig.module->Show(AdsEnum::REWARD, [&](const AdsEventArgs& r) { results.push_back(r.isSuccess); });
    rig.Pump(1);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(rig.sdk->interLoads, 0);
    EXPECT_FALSE(rig.module->IsLoaded(AdsEnum::REWARD));
    // The load and the show that follow fail without logging the missing key again.
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "no SDK key"), 1);
}

TEST(ApplovinModuleTest, FailedLoadsAreRetriedAtOnceThreeTimesPerKind) {
    engine::World world;
    auto mediation = QuickMediation();
    // With a fill of 0 every load the service is asked for fails.
    mediation.fill = 0;
    ModuleRig rig(mediation);
    rig.Init();
    rig.Pump(1);
    for (AdsEnum kind : {AdsEnum::INTERSTITIAL, AdsEnum::REWARD}) {
        int fails = 0;
        rig.module->Load(kind, [&](const AdsEventArgs& r) { fails += r.isSuccess ? 0 : 1; });
        rig.Pump(5);
        EXPECT_EQ(fails, 1) << "the caller hears of the first failure only";
        // Asked again once the retries are used up: this makes one load of its own and starts no
        // new round of retries.
        rig.module->Load(kind, {});
        rig.Pump(5);
    }
    // The first request, its three retries and the second request make 5 loads. Both kinds reach
    // 5, so each keeps its own count of retries.
    EXPECT_EQ(rig.sdk->interLoads, 1 + 3 + 1) << "three reloads a run, then only asked loads";
    EXPECT_EQ(rig.sdk->rewardLoads, 1 + 3 + 1);
}

// ---------------------------------------------------------------- the hub's entry points

TEST_F(AdsTest, TheKeyReachesNoLogLineAndTheJournalTellsNoKey) {
    Load(KeyedConfig(SDK_KEY));
    StepSeconds(2);
    EXPECT_EQ(scene.recorder->Count(EventName::SERVICE_INIT_AD_DONE), 1);
    EXPECT_TRUE(scene.services->Mediation()->isBannerVisible()) << "the banner shows once the service is up";
    for (const auto& line : logs.lines) EXPECT_EQ(line.text.find(SDK_KEY), std::string::npos) << line.text;
    // This also shows that the search above is not passing merely because nothing about the key
    // was logged.
    EXPECT_GT(logs.Count(engine::LogKind::Warning, "7f3a"), 0) << "its last four characters are";
}

TEST_F(AdsTest, ARewardedAdWithNoneReadyShowsTheToastAndRunsNoCallback) {
    Load(nullptr);  // no key: the mediation service never starts
    StepSeconds(1);
    int runs = 0;
    scene.services->ShowRewardAds([&] { ++runs; }, [&] { ++runs; });
    // A second request while the toast is up must neither queue a callback nor keep the toast from
    // hiding later.
    scene.services->ShowRewardAds([&] { ++runs; }, [&] { ++runs; });
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->content(), "The ads is not ready");
    StepSeconds(2);
    EXPECT_FALSE(toast->IsShowing()) << "it hides itself";
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(analytics->Count("show_reward_ad"), 0);
}

TEST_F(AdsTest, AWatchedRewardedAdReportsInOrderThenPays) {
    const auto ads = WatchReward(true);
    EXPECT_EQ(ads, (std::vector<std::string>{std::string(EventName::GAMEPLAY_SHOW_REWARD_ADS),
                                              std::string(EventName::SERVICE_PUSH_SHOW_REWARD),
                                              std::string(EventName::SERVICE_ON_SRA_DONE),
                                              // the ads-VIP count, then the caller's reward
                                              std::string(EventName::DAILY_QUEST_UPDATE), "reward"}));
    // p0 carries the running number of rewarded advertisements shown, so the first one sends 1.
    EXPECT_EQ(scene.recorder->Last(EventName::SERVICE_PUSH_SHOW_REWARD)->param.p0.GetLong(), 1);
    EXPECT_EQ(analytics->Count("show_reward_ad"), 1);
    EXPECT_EQ(_BaseBehaviour::BattleData()->adsVipSave.numAds, 1) << "one watched ad for the ads-VIP level";
}

TEST_F(AdsTest, ARewardedAdClosedEarlyReportsNothing) {
    // The list is empty even though the card was open, so the show event and the analytics count
    // belong to an advertisement watched to its end, not to its opening.
    EXPECT_TRUE(WatchReward(false).empty());
    EXPECT_EQ(analytics->Count("show_reward_ad"), 0);
    EXPECT_EQ(_BaseBehaviour::BattleData()->adsVipSave.numAds, 0);
}

TEST_F(AdsTest, TheEndOfALostLevelWaitsItsCoolDownFromStartUpAndAfterARewardedAd) {
    Load(KeyedConfig(SDK_KEY));
    // Clears the recorded events first, so that newGames counts only what followed the latest end
    // of a level. The analytics counts are not cleared and keep adding up.
    auto endLevel = [&] {
        scene.recorder->events.clear();
        EventController::RaiseEvent(EventName::GAMEPLAY_END_LEVEL_ADS);
    };
    auto newGames = [&] { return scene.recorder->Count(EventName::GAMEPLAY_NEW_GAME); };
    StepSeconds(20);
    endLevel();
    EXPECT_EQ(newGames(), 1) << "20 s after start-up: no interstitial, the next level at once";
    EXPECT_EQ(analytics->Count("show_full_ad"), 0);

    // 20 + 11 = 31 s since the start-up, just past the cool-down of 30.
    StepSeconds(11);
    endLevel();
    EXPECT_EQ(newGames(), 0) << "31 s: the interstitial plays first";
    EXPECT_TRUE(scene.services->Mediation()->cardNode()->activeSelf());
    // Longer than the 3 s the interstitial plays, so its closing falls within this wait.
    StepSeconds(3.5);
    EXPECT_EQ(newGames(), 1) << "and the next level starts when it closes";
    EXPECT_FALSE(scene.services->Mediation()->cardNode()->activeSelf());
    ASSERT_EQ(analytics->Count("count_full_ads"), 1);
    EXPECT_EQ(scene.recorder->Count(EventName::SERVICE_ON_SFA_DONE), 1);
    EXPECT_EQ(scene.recorder->Last(EventName::SERVICE_PUSH_SHOW_INTER)->param.p0.GetLong(), 1);

    // This wait alone would allow the next interstitial. The rewarded advertisement then ends
    // after 5 of the 6 seconds below, so only about one second of the new cool-down has passed
    // when the level ends.
    StepSeconds(31);
    scene.services->ShowRewardAds({});
    StepSeconds(6);
    endLevel();
    EXPECT_EQ(newGames(), 1) << "a watched rewarded ad restarts the cool-down";
    // Still the one interstitial from the 31 s mark, as this count runs over the whole test.
    EXPECT_EQ(analytics->Count("show_full_ad"), 1);
}

TEST_F(AdsTest, AnInterstitialNotLoadedIsAFailedShow) {
    Load(nullptr);
    StepSeconds(1);
    scene.services->SetAds(std::make_shared<AdsMock>(false));
    std::vector<std::string> calls;
    // A mark that no real show would write, so finding it unchanged proves that the failed show
    // left the time alone.
    scene.services->lastFullAdsTime = -100;
    scene.services->ShowFullAds([&] { calls.push_back("close"); }, [&] { calls.push_back("can"); },
                                [&] { calls.push_back("cant"); });
    world.Step(FRAME);
    // The close callback runs after a failure as well, so a caller that waits for it to go on is
    // not left hanging.
    EXPECT_EQ(calls, (std::vector<std::string>{"cant", "close"}));
    EXPECT_EQ(analytics->Count("show_full_ad"), 0);
    EXPECT_EQ(scene.services->lastFullAdsTime, -100) << "the cool-down does not restart";
}

TEST_F(AdsTest, TheHundredthInterstitialRaisesNoPushEvent) {
    Load(nullptr);
    scene.services->SetAds(std::make_shared<AdsMock>(true));
    // Starting the stored count at 98 makes the two shows below the 99th and the 100th.
    scene.services->DataNormal()->SetInt(EventCountModule::GetSaveKey("show_full_ad"), 98);
    // The 0 stands for the pass in which no push event may be raised.
    for (int64_t expected : {99, 0}) {
        scene.recorder->events.clear();
        // The two shows are one frame apart and both are counted, so ShowFullAds itself does not
        // wait for the cool-down.
        scene.services->ShowFullAds({});
        world.Step(FRAME);
        const RaisedEvent* push = scene.recorder->Last(EventName::SERVICE_PUSH_SHOW_INTER);
        if (expected) {
            ASSERT_NE(push, nullptr);
            EXPECT_EQ(push->param.p0.GetLong(), expected);
        } else {
            EXPECT_EQ(push, nullptr);
        }
    }
    EXPECT_EQ(scene.services->GetEventCount("show_full_ad"), 100);
}

TEST_F(AdsTest, NoAdsHidesTheBannerAndGrantsRewardsAtOnce) {
    Load(KeyedConfig(SDK_KEY));
    StepSeconds(2);
    auto mediation = scene.services->Mediation();
    ASSERT_TRUE(mediation->isBannerVisible());
    scene.services->ActiveNoAds(true);
    EXPECT_FALSE(mediation->isBannerVisible());
    int rewards = 0;
    scene.services->ShowRewardAds([&] { ++rewards; });
    // Paid inside the call, with no step in between and nothing counted as shown.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(analytics->Count("show_reward_ad"), 0);
    // The banner comes back on the same running service, without a new start.
    scene.services->ActiveNoAds(false);
    EXPECT_TRUE(mediation->isBannerVisible());
}

TEST(ApplovinModuleTest, TheEnabledUnitsAreLoggedAsJsonText) {
    engine::World world;
    LogCapture logs{world};
    ModuleRig rig;
    rig.Init();
    rig.Pump(1);
    // An empty list would leave no unit text to compare, so it is ruled out first.
    ASSERT_FALSE(rig.module->listAdsUnit().empty());
    // Built with the JSON library so that quotes and commas come out as JSON; a list holding only
    // inter-1 would read ["inter-1"]. The comparison below is for the whole line, not a part of
    // it.
    const std::string expected = "Enable ads units: " + nlohmann::json(rig.module->listAdsUnit()).dump();
    bool logged = false;
    for (const auto& line : logs.lines) logged = logged || line.text == expected;
    EXPECT_TRUE(logged) << expected;
}
