/*
 * Checks how a player is given a variant of an A/B test, how that variant is stored and reported,
 * and how it then sets the feature flags in the pooled Game record. The module tests put
 * AnalyticABTestModule straight on a preferences store, while the fixture loads a scene with the
 * services and an ABTestController and runs the start step. A variant is stored as an integer
 * under the test's key, so a test makes an earlier player by writing that key before the start.
 * Many expectations rest on the shipped services configuration, so editing its tests, dates or
 * flags can change the results here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "core/JsonTextModule.h"
#include "core/Pool.h"
#include "core/PrefsModule.h"
#include "engine/Random.h"
#include "engine/SqlitePrefs.h"
#include "modes/Game.h"
#include "services/ABTestController.h"
#include "services/AnalyticABTestModule.h"
#include "services/ServicesConfig.h"
#include "state/PlayerSecret.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ShippedData.h"
#include "support/TempFolder.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

constexpr double FRAME = 1.0 / 60;

// Makes one variant per weight, named by key and index: "AB_20240101" with weights {1, 3} gives
// AB_20240101_v0 with weight 1 and AB_20240101_v1 with weight 3.
std::shared_ptr<ABTestConfig> MakeTest(const std::string& key, std::vector<int32_t> ratios, bool active = true) {
    auto test = std::make_shared<ABTestConfig>();
    test->KeyName = key;
    test->IsActive = active;
    test->ListRandomRatio = ratios;
    for (size_t i = 0; i < ratios.size(); ++i) test->ListEventsAB.push_back(key + "_v" + std::to_string(i));
    return test;
}

// A configuration that cannot be read fails the running test but still yields an empty object, so
// callers need no null check.
std::shared_ptr<ServicesConfig> ShippedConfig() {
    _DrovikModules::JsonTextModule json;
    auto config = json.FromJson<ServicesConfig>(ShippedDataText("config/services.json"));
    EXPECT_TRUE(config) << "the shipped services configuration reads";
    return config ? config : std::make_shared<ServicesConfig>();
}

/// The shipped tests up to `lastDate`, the one of that date the only active one and, so a
/// player of an older test stays there, for new installs only.
std::shared_ptr<ServicesConfig> TestsUpTo(int32_t lastDate) {
    auto config = ShippedConfig();
    std::vector<std::shared_ptr<ABTestConfig>> kept;
    for (auto& test : config->abTestConfigs)
        if (test->Date() <= lastDate) {
            // One comparison sets both flags, so older tests become inactive whatever the shipped
            // data says. The objects come from a fresh parse, so the change reaches no other test.
            test->IsActive = test->IsOnlyNewInstall = test->Date() == lastDate;
            kept.push_back(test);
        }
    config->abTestConfigs = kept;
    return config;
}

/// A player from before, assigned variant `v` of the test of 20240511.
void OldPlayer(_DrovikModules::IDataService& plain, int32_t v) {
    // Clearing the first-time flag makes this an existing install. Otherwise the start would count
    // the player as new, and the test reserved for new installs could draw them.
    plain.SetBool(ServicesController::SERVICE_FIRST_TIME, false);
    plain.SetInt("AB_20240511", v);
}

class ABTestTest : public ::testing::Test {
protected:
    /// Loads the scene with `config` and an A/B controller, after `before` prepared the stores,
    /// and runs the start step.
    void Start(std::shared_ptr<ServicesConfig> config,
               const std::function<void(_DrovikModules::IDataService& plain)>& before = {}) {
        // Configuration and stored values are put in place inside the load callback because the
        // start step reads them. When Start returns, the flags have already been applied.
        scene.Load(*world, [&](engine::World&, engine::Node* root) {
            scene.services->config = config;
            if (before) before(*scene.services->DataNormal());
            ab = root->AddChild("ABTest")->AddComponent<ABTestController>();
        });
        world->Step(FRAME);
    }
    // Fetched from the pool on each call, since applying a test puts a new Game there; a reference
    // kept across an apply would show the old flags.
    const Game& Flags() const { return *Pool::Get<Game>(); }

    /// A new run: a fresh world (over `prefs` when given) and scene.
    void NewRun(std::unique_ptr<engine::Prefs> prefs = {}) {
        // The capture is dropped before the world it listens to is replaced, and the new one is
        // made last so that it listens to the new world. `ab` still points into the old scene
        // until the next Start.
        log.reset();
        scene = GameScene();
        world = std::make_unique<engine::World>();
        if (prefs) world->SetPrefs(std::move(prefs));
        log = std::make_unique<LogCapture>(*world);
    }

    // The order of these members matters: the capture is built from the world, and members are
    // destroyed in reverse, so the scene and the capture go before the world.
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::unique_ptr<LogCapture> log = std::make_unique<LogCapture>(*world);
    GameScene scene;
    ABTestController* ab = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- assignment

TEST(ABTestModuleTest, EachProblemOfATestIsLoggedAndOnlyAZeroWeightStillAssigns) {
    // Each case takes a valid test of two variants, spoils one thing through `change`, and names
    // the message expected and whether a variant is still assigned.
    struct Case {
        const char* what;
        std::function<void(ABTestConfig&)> change;
        const char* message;
        bool assigned;
    };
    const Case cases[] = {
        {"blank key", [](ABTestConfig& t) { t.KeyName = " "; }, "AB Key name is empty", false},
        {"blank variant", [](ABTestConfig& t) { t.ListEventsAB[1] = ""; }, "AB event name is empty:AB_20240101", false},
        {"repeated variant", [](ABTestConfig& t) { t.ListEventsAB[1] = t.ListEventsAB[0]; },
         "AB Duplicate event name:AB_20240101", false},
        {"weights short", [](ABTestConfig& t) { t.ListRandomRatio.pop_back(); },
         "AB Event array and ratio array are not same size:AB_20240101", false},
        {"weights sum to 0", [](ABTestConfig& t) { t.ListRandomRatio = {0, 0}; }, "AB Sum ratio = 0:AB_20240101", false},
        {"one weight 0", [](ABTestConfig& t) { t.ListRandomRatio = {0, 1}; },
         "AB ratio = 0: AB_20240101,AB_20240101_v0 (warning)", true},
    };
    for (const Case& c : cases) {
        // A world per case gives an empty store, so HasValue cannot be satisfied by a variant left
        // from an earlier case.
        engine::World world;
        LogCapture lines(world);
        auto data = std::make_shared<_DrovikModules::PrefsModule>(world.prefs(), std::make_shared<_DrovikModules::JsonTextModule>());
        auto test = MakeTest("AB_20240101", {1, 1});
        c.change(*test);
        AnalyticABTestModule module(data, {test});
        std::vector<std::string> logged;
        // The callback receives the event name of the variant when one is assigned, so an empty
        // list also shows that a refused test reports nothing.
        module.SetUpTest(test, true, [&](const std::string& s) { logged.push_back(s); });
        const auto texts = lines.Texts({engine::LogKind::Error, engine::LogKind::Warning});
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end()) << c.what;
        EXPECT_EQ(module.HasValue(test->KeyName), c.assigned) << c.what;
        EXPECT_EQ(logged.size(), c.assigned ? 1u : 0u) << c.what;
        if (c.assigned) {
            EXPECT_EQ(logged[0], "AB_20240101_v1") << "a weight of 0 is never drawn";
        }
    }
}

TEST(ABTestModuleTest, WeightsOneAndThreeGiveAQuarterVariantZeroAndASeedRepeatsItsDraw) {
    int zeros = 0;
    const int players = 4000;
    std::vector<int32_t> first;
    // The first run notes the 4000 draws; the second repeats the same seeds and compares one by
    // one.
    for (int run = 0; run < 2; ++run)
        for (int seed = 0; seed < players; ++seed) {
            engine::World world;
            // Keeps the 8000 worlds of the two runs from printing their log lines.
            world.logSinks().SetStderr(false);
            // Seeded before the module draws. The new world also brings an empty store; with a
            // stored variant there would be no draw to compare.
            world.random().InitState(static_cast<uint32_t>(seed));
            auto data = std::make_shared<_DrovikModules::PrefsModule>(world.prefs(), std::make_shared<_DrovikModules::JsonTextModule>());
            auto test = MakeTest("AB_20240101", {1, 3});
            AnalyticABTestModule module(data, {test});
            module.SetUpTest(test, true, {});
            const int32_t value = module.GetValue(test->KeyName, 0);
            if (run == 0) {
                first.push_back(value);
                zeros += value == 0;
            } else {
                ASSERT_EQ(value, first[static_cast<size_t>(seed)]) << "seed " << seed;
            }
        }
    // The weights sum to 4, so variant 0 is expected for 1/4 of the players, 1000 of 4000. The
    // standard error is about 0.007, so 0.03 is more than four times that, and with fixed seeds
    // the share does not change between executions.
    EXPECT_NEAR(static_cast<double>(zeros) / players, 0.25, 0.03);
}

TEST(ABTestModuleTest, AStoredVariantStaysAndOutOfRangeValuesReadAsTheDefault) {
    engine::World world;
    world.logSinks().SetStderr(false);
    auto data = std::make_shared<_DrovikModules::PrefsModule>(world.prefs(), std::make_shared<_DrovikModules::JsonTextModule>());
    auto test = MakeTest("AB_20240101", {1, 1});
    // Past the two variants on purpose: 3 modulo 2 is 1, which shows that the default itself is
    // brought into range.
    test->DefaultValue = 3;
    AnalyticABTestModule module(data, {test});

    // Stored before the set-up, while the weights {1, 0} below can only draw 0. Reading 1
    // afterwards therefore proves that nothing was drawn.
    data->SetInt(test->KeyName, 1);
    test->ListRandomRatio = {1, 0};  // the weights change in a later version
    module.SetUpTest(test, true, {});
    EXPECT_EQ(module.GetValue(test->KeyName, 0), 1) << "the first assignment is kept for good";

    struct Case {
        int32_t stored;
        int32_t read;
    };
    // The stored 2 tells two rules apart: wrapping the stored value would give 2 modulo 2 = 0,
    // while falling back to the default gives 1.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{-1, 1}, Case{7, 1}}) {
        data->SetInt(test->KeyName, c.stored);
        EXPECT_EQ(module.GetValue(test->KeyName, 0), c.read) << "stored " << c.stored << ": default 3 modulo 2";
    }
    EXPECT_EQ(module.GetValue("NotATest", 5), 5) << "a key naming no test reads the store";

    auto onlyNew = MakeTest("AB_20240202", {1, 1});
    onlyNew->IsOnlyNewInstall = true;
    onlyNew->DefaultValue = 5;
    AnalyticABTestModule second(data, {onlyNew});
    // The second argument says whether the player is a new install. With false, a test for new
    // installs only leaves its key unwritten.
    second.SetUpTest(onlyNew, false, {});
    EXPECT_FALSE(second.HasValue(onlyNew->KeyName)) << "an existing player is not assigned";
    // Nothing is stored, so the test's own default answers and not the caller's 0: 5 modulo 2 is
    // 1.
    EXPECT_EQ(second.GetValue(onlyNew->KeyName, 0), 1);

    onlyNew->IsForceValue = true;
    // The force works on reading: no variant was assigned and SetUpTest is not called again, yet
    // the value changes.
    onlyNew->ForceValue = 0;
    EXPECT_EQ(second.GetValue(onlyNew->KeyName, 0), 0) << "a forced value wins";
}

TEST_F(ABTestTest, TheHookPushesTheAssignmentWithItsVersionAndSetsTheUserProperty) {
    Start(ShippedConfig());
    auto recorder = std::make_shared<AnalyticsRecorder>();
    scene.services->AddAnalyticSink(recorder);
    // The weights {0, 1} make variant 1 certain, so the test knows the outcome without setting a
    // seed.
    auto test = MakeTest("AB_20250101", {0, 1});
    test->ListEventsAB = {"AB_20250101_v3", "AB_20250101_v7"};
    scene.services->SetUpAbTest(test, true);
    const auto* pushed = recorder->Last("AB_20250101");
    ASSERT_TRUE(pushed);
    // The value pushed is the number in the variant's event name, 7, and not its index in the
    // list, which is 1.
    EXPECT_EQ(pushed->value, 7.0f);
    EXPECT_EQ(pushed->param.at("version").GetString(), "AB_20250101_v7");
    EXPECT_EQ(recorder->properties().back(), (std::pair<std::string, std::string>{"AB_Version", "AB_20250101_v7"}));

    scene.services->SetUpAbTest(nullptr, true);
    EXPECT_EQ(log->Count(engine::LogKind::Error, "AB Test config is null"), 1);

    struct Case {
        const char* text;
        int32_t version;
    };
    // The version is the number after "_v", so "AB_1_v12_extra" gives 12. The last three names
    // have no number there; they fall back to 1 and log the error counted below.
    const Case cases[] = {{"AB_20240806_v2", 2}, {"AB_1_v12_extra", 12}, {"AB_20240806", 1}, {"AB_1_vx", 1}, {"AB_1_v", 1}};
    for (const Case& c : cases) EXPECT_EQ(ServicesController::AbEventVersion(c.text), c.version) << c.text;
    EXPECT_EQ(log->Count(engine::LogKind::Error, "Version Ab is not a number"), 3);
}

// ---------------------------------------------------------------- applying

TEST_F(ABTestTest, ANewInstallIsDrawnIntoTheNewestTestAndKeepsItsVariantOnLaterStarts) {
    // The folder lasts through the three starts, so each of them opens the preferences the one
    // before wrote.
    TempFolder folder;
    int32_t drawn = -1;
    for (int run = 0; run < 3; ++run) {
        NewRun(std::make_unique<engine::SqlitePrefs>(folder.path()));
        // If a later start drew again, the changed seed could give another variant; equal values
        // point to the stored one.
        world->random().InitState(static_cast<uint32_t>(run * 7919));  // another seed each start
        Start(ShippedConfig());
        auto plain = scene.services->DataNormal();
        ASSERT_TRUE(plain->HasKey("AB_20240806"));
        const int32_t value = plain->GetInt("AB_20240806", -1);
        if (run == 0) drawn = value;
        EXPECT_EQ(value, drawn) << "start " << run;
        EXPECT_EQ(Flags().isHaveSuggestIAP, value == 1) << "variant 1 turns the pack suggestion on";
        EXPECT_EQ(Flags().abVersion, value);
        // The event count is kept in the stored preferences too, so a second report on a later
        // start would make it 2.
        EXPECT_EQ(scene.services->GetEventCount("AB_20240806"), 1) << "the assignment is reported once";
        EXPECT_FALSE(plain->HasKey("AB_20240719")) << "inactive tests are not assigned";
        // Ends this run before the next one opens the same store.
        world->Quit();
    }
}

TEST_F(ABTestTest, TheNewestTestsVariantsRunItsUpdateOverEveryOlderResult) {
    for (int32_t variant : {0, 1}) {
        NewRun();
        // Planting the variant before the start means that neither pass depends on a draw.
        Start(ShippedConfig(), [&](_DrovikModules::IDataService& plain) { plain.SetInt("AB_20240806", variant); });
        const Game& g = Flags();
        EXPECT_EQ(g.isHaveSuggestIAP, variant == 1);
        // The default is 2, so a 1 here shows that the result of an older test has run.
        EXPECT_EQ(g.sfaVer, 1);
        EXPECT_TRUE(g.isHaveTapDamge && g.isHaveUpGemFleet && g.isHaveRnS && g.isHaveAdsCooldown);
        EXPECT_TRUE(g.isHaveDailyQuest && g.isHaveDailySpin);
        EXPECT_TRUE(g.isHaveSuggestNoads && g.isHaveNotification) << "its own override date applies: its result runs";
        EXPECT_EQ(g.tutorialVer, 1);
        EXPECT_EQ(g.timeDelayFullAds, 30.0f);
        // Several older results run during one apply, but the event is raised once for the whole
        // of it.
        EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_APPLY_AB_TEST), 1);
    }
}

TEST_F(ABTestTest, AnOlderTestWithAnOverrideDateBetweenGetsThoseResultsAndNotItsUpdate) {
    Start(TestsUpTo(20240524), [](_DrovikModules::IDataService& plain) { OldPlayer(plain, 0); });
    // The current test follows the variant the player already holds, not the active test, which
    // takes new installs only.
    ASSERT_EQ(ab->currentTest()->KeyName, "AB_20240511");
    const Game& g = Flags();
    EXPECT_TRUE(g.isHaveRnS) << "the 20240524 result runs and the test's own update (v0: off) does not";
    EXPECT_TRUE(g.isHaveDailyQuest && g.isHaveDailySpin);
    EXPECT_EQ(g.sfaVer, 1);
    EXPECT_FALSE(g.isHaveAdsCooldown) << "the active test's update is not the player's";

    // Without an override date between, the player's own update runs.
    NewRun();
    Start(TestsUpTo(20240517), [](_DrovikModules::IDataService& plain) { OldPlayer(plain, 0); });
    // Variant 0 leaves this off, and with the tests ending at 20240517 there is no 20240524 result
    // to turn it on.
    EXPECT_FALSE(Flags().isHaveRnS);
    EXPECT_EQ(Flags().sfaVer, 1) << "older results still run";
}

TEST_F(ABTestTest, ASemiOverrideDrawnForNobodyNeverAppliesItsOverride) {
    auto config = TestsUpTo(20240524);
    // At 0 percent no player can be chosen whatever the seed, so the test needs no fixed draw.
    config->abTestConfigs.back()->isSemiOverride = true;  // percentOverride stays 0
    Start(config, [](_DrovikModules::IDataService& plain) { OldPlayer(plain, 1); });
    auto plain = scene.services->DataNormal();
    // The outcome of the draw is stored under the test's date. A stored 0 means drawn and not
    // chosen, while the fallback of -1 would mean no draw was made.
    EXPECT_EQ(plain->GetInt("Override.20240524", -1), 0);
    EXPECT_TRUE(Flags().isHaveRnS) << "no override applies: the player's own update (v1: on) runs";
    EXPECT_FALSE(Flags().isHaveDailyQuest) << "and the 20240524 result does not";
    // The player holds variant 1 of 20240511, but the entry for this version names variant 0 of
    // the active test.
    EXPECT_EQ(_BaseBehaviour::PlayerData()->dictUserVersion.at("1.0.0"), "AB_20240524_v0") << "recorded, forced";
    EXPECT_EQ(scene.services->GetEventCount("Override_AB_20240524"), 1);
}

TEST_F(ABTestTest, ApplyingRunsTheGivenTestAndNoTestKeepsTheDefaultsWithoutAnEvent) {
    Start(ShippedConfig(), [](_DrovikModules::IDataService& plain) { plain.SetInt("AB_20240806", 0); });
    // Drops the event raised by the start, so the counts below begin at 0.
    scene.recorder->events.clear();
    auto old = Pool::Get<Game>();

    auto config = scene.services->config;
    ab->ApplyAbTest(config->abTestConfigs.front());  // AB_20240415: every later override applies
    // An apply puts a new record in the pool rather than editing the old one, so flags set by the
    // previous test cannot carry over.
    EXPECT_NE(Pool::Get<Game>(), old);
    EXPECT_TRUE(Flags().isHaveSuggestNoads && Flags().isHaveNotification && Flags().isHaveTapDamge);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_APPLY_AB_TEST), 1);

    // A null test still replaces the record, but it raises no event: the count stays at the 1 of
    // the apply above.
    ab->ApplyAbTest(nullptr);
    EXPECT_FALSE(Flags().isHaveTapDamge) << "a fresh record with its defaults";
    EXPECT_EQ(Flags().timeDelayFullAds, 30.0f);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_APPLY_AB_TEST), 1);
    EXPECT_EQ(log->Count(engine::LogKind::Error, "ApplyAbTest found no AB test"), 1);
}

TEST_F(ABTestTest, WithoutTestsThePlayerKeepsTheDefaults) {
    Start(std::make_shared<ServicesConfig>());
    EXPECT_EQ(log->Count(engine::LogKind::Error, "No AB Test, Use Latest AB Test"), 1);
    EXPECT_FALSE(Flags().isHaveTapDamge);
    // The untouched default. The shipped results set 1, so 2 shows that none of them ran.
    EXPECT_EQ(Flags().sfaVer, 2);
}

#if defined(TIDEWAR_DEV_TOOLS)
TEST_F(ABTestTest, TheCheatRowsForceATestAndAVariantAndApplyAtOnce) {
    Start(ShippedConfig(), [](_DrovikModules::IDataService& plain) { plain.SetInt("AB_20240806", 0); });
    // Tied to the shipped configuration, so adding a test there can call for a new number here.
    EXPECT_EQ(ab->CheatTestNames().size(), 17u);
    scene.recorder->events.clear();
    // Changes the variant of the current test in the store and applies it without a new start.
    // Each cheat call adds one apply event, which is why the count goes from 1 to 2.
    ab->CheatSetVersion(1);
    EXPECT_TRUE(Flags().isHaveSuggestIAP);
    EXPECT_EQ(scene.services->DataNormal()->GetInt("AB_20240806", -1), 1);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_APPLY_AB_TEST), 1);

    ab->CheatForceTest("AB_20240607");
    // The forced test is kept in the secure store, apart from the variants, which live in the
    // normal one.
    EXPECT_EQ(scene.services->DataSecure()->GetString(ABTestController::FORCE_SET_AB, ""), "AB_20240607");
    EXPECT_EQ(ab->currentTest()->KeyName, "AB_20240607");
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_APPLY_AB_TEST), 2);
}
#endif
