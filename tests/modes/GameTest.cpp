/*
 * Checks the shared Game record: its defaults, how readers get hold of it through the registry,
 * and how it turns a start and an end time into whole seconds.
 */
#include "modes/Game.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/World.h"

using namespace Drovik;

TEST(GameRecord, AReaderBeforeTheAbTestStepSeesTheDefaults) {
    engine::World world;
    std::shared_ptr<Drovik::Game> game = _BaseBehaviour::Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(_BaseBehaviour::Game(), game) << "one default record, created on first use";
    EXPECT_EQ(game->sfaVer, 2);
    EXPECT_EQ(game->tutorialVer, 1);
    EXPECT_EQ(game->attackSpeedMultiply, 100);
    EXPECT_EQ(game->DmgBonus, "0");
    EXPECT_EQ(game->timeDelayFullAds, 0);
    EXPECT_FALSE(game->isGameOver);
    EXPECT_EQ(game->BgIndex, 0);
    for (bool flag : {game->isHaveRnS, game->isHaveDailySpin, game->isHaveDailyQuest, game->isHaveAdsCooldown,
                      game->isHaveUpGemFleet, game->isHaveTapDamge, game->isHaveSuggestNoads,
                      game->isHaveNotification, game->isHaveSuggestIAP, game->isDebugReset, game->isInTutorial,
                      game->isUnlockSiegeTrait, game->isCanBoughtFirstPurchase})
        EXPECT_FALSE(flag);

    // Setting another record replaces the default one for later readers, so a pointer kept from
    // before, like `game` here, no longer shows the current state.
    auto fresh = std::make_shared<Drovik::Game>();
    fresh->isGameOver = true;
    Pool::Set(fresh);
    EXPECT_TRUE(_BaseBehaviour::Game()->isGameOver) << "readers ask the registry each time";
}

TEST(GameRecord, TheLevelTimeIsWholeSecondsTruncatedTowardZero) {
    auto clock = std::make_shared<engine::ManualClock>();
    // The world is built on the manual clock, so AdvanceCalendar decides exactly how much time
    // lies between start and end.
    engine::World world(clock);
    struct Case {
        double span;
        int32_t seconds;
    };
    // Negative spans stand for a calendar set back during the level. -1.5 gives -1, where rounding
    // down would give -2.
    for (const Case& c : {Case{0.9, 0}, Case{61.99, 61}, Case{-1.5, -1}, Case{-0.4, 0}}) {
        Drovik::Game game;
        game.SetTimeStartLevel();
        clock->AdvanceCalendar(c.span);
        game.SetTimeEndLevel();
        EXPECT_EQ(game.TimeFinishLevel(), c.seconds) << c.span;
    }
    Drovik::Game unstarted;
    // Only the end is set, so the span is far too large for int32_t and must stop at INT32_MAX
    // rather than wrap.
    unstarted.SetTimeEndLevel();
    EXPECT_EQ(unstarted.TimeFinishLevel(), INT32_MAX) << "a span beyond 32 bits is clamped";
}
