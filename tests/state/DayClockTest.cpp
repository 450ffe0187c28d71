/*
 * Tests the day clock by moving a manual clock and then checking saved records, the global time
 * scale and computed rewards. The fixture builds a scene in a world, and each test alternates
 * between setting the time, stepping frames and reading state. Records come from the shared pool
 * or from the day controller, so a test first spoils a value and then sees whether a frame
 * restores it. Time away is measured from the last saved exit time, so tests call SaveTime or
 * pause before moving the clock on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "engine/ManualClock.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSummonConfig.h"
#include "modes/Game.h"
#include "features/equipment/GearConfig.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSummonConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "modes/WaveController.h"
#include "modes/WaveData.h"
#include "services/ServicesController.h"
#include "state/ConfigLoader.h"
#include "state/DataConfig.h"
#include "state/DateTimeController.h"
#include "state/DateTimeSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "support/StatScene.h"

using namespace Drovik;
using namespace statscene;

namespace {

constexpr int64_t SECOND = engine::TICKS_PER_SECOND;
constexpr int64_t MINUTE = 60 * SECOND;
constexpr int64_t HOUR = 60 * MINUTE;
constexpr int64_t DAY = 24 * HOUR;
/// A local midnight in 2022.
constexpr int64_t DAY0 = 738'000 * DAY;

// Builds a tick count from DAY0. The constants are 64-bit, so each product is computed in 64 bits,
// and a negative day is valid: At(-1, 13, 0) is 13:00 on the day before DAY0.
int64_t At(int day, int hour, int minute, int second = 0) {
    return DAY0 + day * DAY + hour * HOUR + minute * MINUTE + second * SECOND;
}

/// The stat owners, a wave controller and the day clock under one event controller, on a
/// manual clock that starts at day 0, 12:00 local.
class DayClock : public testing::Test {
protected:
    void SetUp() override {
        world.logSinks().SetStderr(false);
        clock->SetNow(At(0, 12, 0), 3600);
        Load();
    }

    // Can run more than once on the same world, which is how a test imitates a restart. The
    // callback points waves, day and silver at the new components, so pointers copied before a
    // second call must not be used after it.
    void Load() {
        scene.Load(world, [this](StatScene& s) {
            engine::Node* root = s.PlayerNode()->parent();
            waves = root->AddChild("Wave")->AddComponent<WaveController>();
            day = root->AddChild("DateTime")->AddComponent<DateTimeController>();
            silver = s.ResourcesNode()->AddComponent<ScriptedResource>();
            if (withShop) root->AddChild("Shop")->AddComponent<ShopController>();
        });
    }

    DateTimeSaveData& Record() { return *day->DateTimeSaveData; }
    // Stepping also advances the manual clock: 60 default frames add one second. A test that needs
    // an exact time must therefore set the clock again after stepping.
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    // Declared after clock because members are initialised in declaration order and the world is
    // built from it.
    engine::World world{clock};
    StatScene scene;
    WaveController* waves = nullptr;
    DateTimeController* day = nullptr;
    ScriptedResource* silver = nullptr;
    bool withShop = false;
};

class DayClockWithShop : public DayClock {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which calls Load, and Load reads the flag while
        // building the nodes.
        withShop = true;
        DayClock::SetUp();
    }
};

}  // namespace

// ---------------------------------------------------------------- the daily reset

TEST_F(DayClock, AFirstStartResetsOnTheFirstFrameAndNotAgainThatDay) {
    EXPECT_TRUE(Record().IsNewDate()) << "a fresh record holds year 1";
    // Zeroes and false differ from what the reset writes, so the checks after the frame can only
    // pass if the reset ran.
    Pool::Get<PlayerSecret>()->dailyGemUpFleetAdsRemain = 0;
    Pool::Get<TapDamgeSaveData>()->dailyAdsSummon = 0;
    Record().isLoseFirstTime = false;
    Step();
    EXPECT_FALSE(Record().IsNewDate());
    EXPECT_EQ(Pool::Get<PlayerSecret>()->dailyGemUpFleetAdsRemain, PlayerSecret::DAILY_GEM_UP_FLEET_ADS);
    EXPECT_EQ(Pool::Get<TapDamgeSaveData>()->dailyAdsSummon, 1);
    EXPECT_TRUE(Record().isLoseFirstTime);

    Pool::Get<TapDamgeSaveData>()->dailyAdsSummon = 0;
    Step(10);
    EXPECT_EQ(Pool::Get<TapDamgeSaveData>()->dailyAdsSummon, 0) << "once a day";
}

TEST_F(DayClock, ARunningGameCrossingMidnightRestoresTheSpinsOnce) {
    clock->SetNow(At(0, 23, 59, 58), 3600);
    Step();  // the first frame's reset
    DailySpinSaveData& spin = *Pool::Get<DailySpinSaveData>();
    spin.spinTimeFree = 0;
    spin.spinTimeReward = 0;
    Step(60);  // 23:59:59
    EXPECT_EQ(spin.spinTimeFree, 0);
    Step(120);  // past midnight
    EXPECT_EQ(spin.spinTimeFree, DailySpinSaveData::FREE_SPINS_DAILY);
    EXPECT_EQ(spin.spinTimeReward, DailySpinSaveData::REWARD_SPINS_DAILY);
    spin.spinTimeFree = 0;
    // Values unlike the daily ones, so a second reset in the next ten seconds of frames would
    // show.
    spin.spinTimeReward = 3;
    Step(600);
    EXPECT_EQ(spin.spinTimeFree, 0) << "once a day";
    EXPECT_EQ(spin.spinTimeReward, 3);
}

// Quit at the first time, back at the second: offline minutes and seconds, and whether the
// first frame back runs a reset.
TEST_F(DayClock, TimeAwayBecomesOfflineMinutesAndANewDayResetsOnce) {
    struct Case {
        const char* name;
        int64_t quit, back;
        int32_t minutes, seconds;
        bool reset;
    };
    // Minutes are cut to whole ones and capped at 720, while seconds have no cap: 20 hours gives
    // 720 and 72,000. Neither is clamped at zero, and going back a day resets too, since the date
    // only has to differ.
    const Case cases[] = {
        {"over midnight", At(0, 23, 59), At(1, 0, 1), 2, 120, true},
        {"59.9 seconds", At(0, 13, 0), At(0, 13, 0, 59) + 9 * SECOND / 10, 0, 59, false},
        {"20 hours, capped at 12", At(0, 13, 0), At(1, 9, 0), 720, 72'000, true},
        {"clock set back a day", At(0, 13, 0), At(-1, 13, 0), -1440, -86'400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->SetNow(c.quit, 3600);
        Step();  // the day of the quit has had its reset
        // The frame above moved the clock by 1/60 s. Without setting it back, the midnight case
        // would measure just under 120 seconds and give 1 minute instead of 2.
        clock->SetNow(c.quit, 3600);
        day->SaveTime();
        clock->SetNow(c.back, 3600);
        EXPECT_EQ(Record().GetTimeOffline(), c.minutes);
        EXPECT_EQ(Record().GetTimeOfflineUnlimit(), c.seconds);
        Pool::Get<TapDamgeSaveData>()->dailyAdsSummon = 0;
        Step();
        EXPECT_EQ(Pool::Get<TapDamgeSaveData>()->dailyAdsSummon, c.reset ? 1 : 0);
        Step();
        EXPECT_FALSE(Record().IsNewDate());
    }
}

// ---------------------------------------------------------------- the speed booster

TEST_F(DayClock, TheBoosterRunsFifteenMinutesOfUnscaledPlayAndGivesBackOnlyItsOwnScale) {
    Step();
    for (float other : {1.5f, 0.1f, 0.0f}) {
        SCOPED_TRACE(other);
        day->StartX2Speed();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
        engine::Time::SetTimeScale(other, "test");
        // 3599 frames of 0.25 s make 899.75 s, just short of the 900 s in fifteen minutes, and two
        // more pass it. If the countdown were scaled by 1.5 it would end after 600 s, and at scale
        // 0 it would never end.
        Step(3599, 0.25);
        EXPECT_TRUE(Record().isX2Speed);
        EXPECT_FLOAT_EQ(Record().gameCurrentSpeed, 1.5f);
        Step(2, 0.25);
        EXPECT_FALSE(Record().isX2Speed);
        EXPECT_FLOAT_EQ(Record().gameCurrentSpeed, 1);
        // Only a scale still equal to the booster's 1.5 goes back to 1; a scale set by something
        // else meanwhile, such as 0.1 or 0, is left alone.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), other == 1.5f ? 1.0f : other);
    }
}

TEST_F(DayClock, ABoosterRunningAtTheLastExitResumesWithItsRemainingSeconds) {
    Step();
    day->StartX2Speed();
    Step(40, 0.25);
    day->SaveTime();
    // Clears the scale left by the first run, so the 1.5 seen after loading must come from the
    // resumed booster.
    engine::Time::SetTimeScale(1, "test");
    Load();
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_TRUE(Record().isX2Speed);
    // 40 frames of 0.25 s use 10 of the 900 seconds. The tolerance covers the short frame stepped
    // after loading.
    EXPECT_NEAR(Record().timeRemainX2, 890, 0.1);
}

TEST_F(DayClock, PausingStampsTheExitAndWritesTheRecordAndResumingWritesNothing) {
    Step();
    clock->SetNow(At(0, 14, 0), 3600);
    world.SetPaused(true);
    ServicesController* services = Controllers::Get<ServicesController>();
    // Reads the stored copy, because the record in memory would show the new time even if nothing
    // had been written.
    auto stored = services->ReadRecord<DateTimeSaveData>("TIME_SECRET", nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->timeQuitGame, At(0, 14, 0));
    EXPECT_EQ(Record().timeQuitGame, At(0, 14, 0));

    clock->SetNow(At(0, 15, 0), 3600);
    world.SetPaused(false);
    EXPECT_EQ(services->ReadRecord<DateTimeSaveData>("TIME_SECRET", nullptr)->timeQuitGame, At(0, 14, 0));
}

// A developer reset has emptied the store and quits: neither the pause nor the quit may put
// the day clock's record back, nor may the world's own quit-time commit.
TEST_F(DayClock, ADebugResetWritesNoExitTimeOnPauseOrQuit) {
    Step();
    world.prefs().DeleteAll();
    world.prefs().Save();
    // Has to be set before the pause, since pausing otherwise writes the record.
    Pool::Get<Game>()->isDebugReset = true;
    world.SetPaused(true);
    world.Quit();
    EXPECT_TRUE(world.prefs().Keys().empty());
}

// ---------------------------------------------------------------- silver and gear by time

TEST_F(DayClock, SilverByTimeTakesTheWaveGoldTheIncomeBonusAndForOfflineTheContributors) {
    Step();
    waves->waveData = std::make_shared<WaveData>();
    waves->waveData->enemyGold = "10";
    // The fraction is dropped before the bonus applies: 50.7 counts as 50.
    scene.player->playerInfo->entityInfo->incomeBonus = 50.7f;
    // 10 × (100 + 50) / 100 = 15, × 15 × 5 a minute.
    EXPECT_EQ(day->GetGoldByTime(2), BigInteger(2250));
    EXPECT_EQ(day->GetGoldByTime(0), BigInteger(0));

    // Acts as a percentage: 200 doubles the offline amount, so three minutes give 6750 instead of
    // 3375.
    silver->silver = 200;
    clock->SetNow(At(0, 12, 30), 3600);
    day->SaveTime();
    clock->SetNow(At(0, 12, 33), 3600);
    EXPECT_EQ(day->GetGoldOffline(), BigInteger(15 * 75 * 3 * 2)) << "offline silver goes through the contributors";
    EXPECT_EQ(day->GetGoldByTime(3), BigInteger(15 * 75 * 3)) << "silver by time does not";
}

TEST_F(DayClockWithShop, OfflineGearIsOneSummonPerFullHalfHourUpToTwentyFour) {
    Step();
    ConfigLoader loader(ConfigLoader::FromFolder(TIDEWAR_DATA_DIR));
    const auto config = Pool::Get<GameConfig>();
    config->shopSummonConfig = loader.LoadTable<ShopSummonConfig>(ConfigLoader::SHOP_SUMMON);
    config->dataConfig->gearConfig = loader.LoadTable<GearConfig>(ConfigLoader::GEAR);
    // Stops here if a table failed to load, so that a wrong gear count below is not caused by
    // missing data.
    ASSERT_TRUE(loader.errors().empty());
    const struct {
        int64_t away;
        size_t gear;
    } cases[] = {
        {29 * MINUTE + 59 * SECOND, 0}, {30 * MINUTE, 1}, {59 * MINUTE, 1}, {61 * MINUTE, 2},
        {11 * HOUR + 59 * MINUTE, 23},  {12 * HOUR, 24},  {20 * HOUR, 24},
    };
    // Part half hours are dropped: 59 minutes gives 1 and 719 minutes gives 23. The limit of 24 is
    // reached at 12 hours, so 20 hours gives no more.
    for (const auto& c : cases) {
        clock->SetNow(At(0, 12, 0), 3600);
        day->SaveTime();
        clock->SetNow(At(0, 12, 0) + c.away, 3600);
        const std::vector<ItemSummonData> gear = day->GetItemOffline();
        EXPECT_EQ(gear.size(), c.gear) << c.away / MINUTE << " minutes away";
        for (const ItemSummonData& item : gear) EXPECT_EQ(item.typeSum, SummonType::Gear);
    }
}
