/*
 * Checks the progress, claim, daily reset and countdown of a mission against a clock that is set
 * by hand. The tests build their modules through the fixture, with one mission, "kill", and a
 * change hour of 4. Modules made in one test share one preference store, so a second module reads
 * what the first has saved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/JsonTextModule.h"
#include "core/PrefsModule.h"
#include "core/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "services/DailyMissionModule.h"
#include "support/LogCapture.h"

using namespace Drovik;

namespace {

constexpr int64_t HOUR = TimeSpan::TICKS_PER_HOUR;
constexpr int64_t DAY = TimeSpan::TICKS_PER_DAY;
// 2024-03-10 00:00 local, as calendar ticks.
constexpr int64_t MARCH_10 = engine::UNIX_EPOCH_TICKS + 19792 * DAY;

class DailyMissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ten in the morning lies past the change hour, so progress saved now belongs to March 10.
        clock->SetNow(MARCH_10 + 10 * HOUR, 0);
        auto kill = std::make_shared<DailyMissionConfig>();
        kill->KeyName = "kill";
        kill->ConditionValue = 5;
        kill->RewardEarn = 20;
        kill->SkipCost = 3;
        kill->IsCanSkip = true;
        configs = {kill};
    }
    std::unique_ptr<DailyMissionModule> Module() {
        auto module = std::make_unique<DailyMissionModule>("MISSIONS", "MISSIONS_DAY", 4, data);
        module->SetConfig(configs);
        return module;
    }

    // The order of these members matters: the world takes the clock, and the log and the store
    // take the world.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    LogCapture log{world};
    std::shared_ptr<_DrovikModules::PrefsModule> data = std::make_shared<_DrovikModules::PrefsModule>(
        world.prefs(), std::make_shared<_DrovikModules::JsonTextModule>());
    std::vector<std::shared_ptr<DailyMissionConfig>> configs;
};

}  // namespace

TEST_F(DailyMissionTest, ProgressGrowsIsClaimedAndSurvivesARestart) {
    auto module = Module();
    module->AddValue("kill", 3);
    module->SetValueIfHigher("kill", 2);
    EXPECT_EQ(module->GetValue("kill"), 3);
    EXPECT_FALSE(module->IsProgressDone("kill"));
    // 5 equals ConditionValue, so reaching the condition exactly is enough; the reward then waits
    // until it is claimed.
    module->SetValue("kill", 5);
    EXPECT_TRUE(module->IsRewardUnClaim("kill"));
    module->ClaimReward("kill");
    EXPECT_FALSE(module->IsRewardUnClaim("kill"));
    EXPECT_EQ(module->GetReward("kill"), 20);
    EXPECT_EQ(module->GetSkipCost("kill"), 3);
    EXPECT_TRUE(module->IsCanSkip("kill"));
    // The second module shares nothing with the first but the store, so the value and the claim
    // must be saved before it is built.
    module->SaveData();

    auto again = Module();
    EXPECT_EQ(again->GetValue("kill"), 5);
    EXPECT_TRUE(again->IsClaimedReward("kill"));

    EXPECT_EQ(again->GetValue("unknown"), 0) << "an unknown mission reads empty";
    again->AddValue("unknown", 1);
    EXPECT_FALSE(again->IsProgressDone("unknown"));
    EXPECT_GE(log.Count(engine::LogKind::Error, "no mission named \"unknown\""), 1);
}

TEST_F(DailyMissionTest, ANewWholeDateResetsFromTheChangeHour) {
    struct Case {
        const char* what;
        int64_t at;
        bool reset;
    };
    // With change hour 4, 03:00 on March 11 still keeps the value 4 and 05:00 drops it to 0. The
    // last case is March 10 again, 365 days on, so comparing the day and month alone would miss
    // the reset.
    const Case cases[] = {
        {"later the same day", MARCH_10 + 23 * HOUR, false},
        {"a new day before the change hour", MARCH_10 + DAY + 3 * HOUR, false},
        {"a new day after the change hour", MARCH_10 + DAY + 5 * HOUR, true},
        {"the same day of the next year", MARCH_10 + 365 * DAY + 10 * HOUR, true},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty store at 10:00, or the record of the case before would
        // leak in.
        world.prefs().DeleteAll();
        clock->SetNow(MARCH_10 + 10 * HOUR, 0);
        auto module = Module();
        module->SetValue("kill", 4);
        module->SaveData();
        clock->SetNow(c.at, 0);
        // The module was built before the clock moved, so the reset has to show on a plain read,
        // without a restart.
        EXPECT_EQ(module->GetValue("kill"), c.reset ? 0 : 4) << c.what;
    }
}

// At 03:00 the change hour is still ahead on the same day, one hour off. At 05:00 it has passed,
// so the count runs to 04:00 tomorrow: 23 hours, or 82800 seconds.
TEST_F(DailyMissionTest, TheTimeLeftCountsToTheNextFourOClock) {
    auto module = Module();
    clock->SetNow(MARCH_10 + 3 * HOUR, 0);
    EXPECT_EQ(module->GetSecondsRemainTime(), 3600);
    clock->SetNow(MARCH_10 + 5 * HOUR, 0);
    EXPECT_EQ(module->GetSecondsRemainTime(), 23 * 3600);
}
