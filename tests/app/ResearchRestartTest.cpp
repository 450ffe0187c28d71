// Research under way and hooks below the cap survive a quit: the next run credits the time the
// game stayed closed once, and the level that ran out while closed finishes once.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Controllers.h"
#include "core/Pool.h"
#include "core/TimeSpan.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "features/research/ResearchController.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupResearchComplete.h"

using namespace Drovik;

namespace {

// The cast is unchecked: it relies on GameWorld running its world on a ManualClock.
engine::ManualClock& Clock(GameWorld& game) { return static_cast<engine::ManualClock&>(game.world.clock()); }
// Looked up on every call, so after a restart these helpers reach the new world's controller and
// not the destroyed one.
ResearchController& Research() { return *Controllers::Get<ResearchController>(); }
ResearchSaveData& Record() { return *Research().researchSaveData; }
SalvageToolCountData& Hooks() { return *Record().GetSalvageToolCountData(SalvageToolType::Hook); }

}  // namespace

TEST(ResearchRestart, ARunningLevelAndTheHookCountdownComeBackWithTheClosedTimeCreditedOnce) {
    TempFolder folder;
    int64_t quitAt = 0;
    int64_t startedAt = 0;
    int32_t limit = 0;
    {
        GameWorld game(folder.path());
        game.Step(1);
        Record().goldResearch = 1000;
        ASSERT_TRUE(Research().StartResearch(0)) << "the shipped tree's first node: 100 gold, one minute";
        startedAt = Record().GetNodeRunning()->timeStart;
        limit = Hooks().limit;
        // Five below the cap leaves room for a hook to be credited.
        Hooks().count = limit - 5;
        Record().timeResetHook = 20;
        game.world.Quit();
        // Read while the world still exists; the next run sets its clock relative to this moment.
        quitAt = Clock(game).LocalTicks();
    }
    {
        GameWorld game(folder.path());
        // The clock must be moved before the first step, so that this step finds the 100 seconds
        // already passed.
        Clock(game).SetNow(quitAt + 100 * TimeSpan::TICKS_PER_SECOND, 0);  // closed for 100 s
        game.world.Step(1.0 / 60);
        // 20 s of the countdown and 80 s of the next charge: one hook, 820 s to the next.
        EXPECT_EQ(Hooks().count, limit - 4);
        // The tolerance absorbs the single 1/60-second frame.
        EXPECT_NEAR(Record().timeResetHook, 820, 0.1);
        ASSERT_NE(Record().GetNodeRunning(), nullptr) << "still running until something finishes it";
        EXPECT_EQ(Record().GetNodeRunning()->id, 0);
        EXPECT_EQ(Record().GetNodeRunning()->timeStart, startedAt);
        // The 100 gold was paid at the start, 1000 - 100 = 900, and the restart must not charge it
        // again.
        EXPECT_EQ(Record().goldResearch, BigInteger(900));
        // Running out of time does not raise the level; that takes the completion call below.
        EXPECT_EQ(Record().GetLevelResearchNode(0), 0);
        EXPECT_TRUE(Research().GetNotiDoneResearch()) << "its minute ran out while closed";

        Research().CompleteRunningNode();
        PopupResearchComplete* popup = Pool::Get<UIGroup>()->PopupResearchComplete();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->node()->activeSelf());
        EXPECT_EQ(popup->txtDescription->text, "Attack 5%");
        EXPECT_EQ(Record().GetLevelResearchNode(0), 1);
        game.Step(1);  // its opening
        popup->Hide();
        game.Step(1);
        ASSERT_FALSE(popup->node()->activeSelf());
        // No level is running any more, so a second call must not open the popup again.
        Research().CompleteRunningNode();
        EXPECT_FALSE(popup->node()->activeSelf()) << "finished once";

        EXPECT_EQ(Hooks().count, limit - 4) << "the closed time is not credited again";
        // Two one-second steps have passed since 820.
        EXPECT_NEAR(Record().timeResetHook, 818, 0.1);
        game.world.Quit();
        quitAt = Clock(game).LocalTicks();
    }
    GameWorld game(folder.path());
    // This time no closed time lies between the runs, so the count and the countdown must come
    // back as they were saved. Any credit for the earlier 100 seconds would show here.
    Clock(game).SetNow(quitAt, 0);
    game.world.Step(1.0 / 60);
    EXPECT_EQ(Hooks().count, limit - 4);
    EXPECT_NEAR(Record().timeResetHook, 818, 0.1);
    // The finished level must stay finished: nothing is running, and the level is 1, not 2.
    EXPECT_EQ(Record().GetNodeRunning(), nullptr);
    EXPECT_EQ(Record().GetLevelResearchNode(0), 1);
}
