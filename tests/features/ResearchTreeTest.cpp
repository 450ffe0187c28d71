// Research levels through start and finish, their durations on the wall clock, and the hook
// stock's recharge and offline catch-up.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "core/TimeSpan.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchController.h"
#include "state/DataConfig.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ResearchRecord.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

// A node whose level k costs 100 x k research gold and lasts `time`.
ResearchNodeData Node(int32_t id, ResearchType type, std::vector<int32_t> bonuses, std::vector<int32_t> links = {},
                      std::string time = "0:10:0") {
    ResearchNodeData node;
    node.id = id;
    node.type = type;
    node.linkedNode = std::move(links);
    for (size_t i = 0; i < bonuses.size(); ++i) {
        // Levels count from 1 while the vector counts from 0: bonuses {5, 10} give level 1 a bonus
        // of 5 for 100 gold and level 2 a bonus of 10 for 200.
        const int32_t level = static_cast<int32_t>(i) + 1;
        node.researchDatas.push_back({level, std::to_string(100 * level), time, bonuses[i]});
    }
    return node;
}

// One research owner over a table that a test fills before Load. Tests then edit the owner's
// record directly and move the calendar through the manual clock, so durations pass without
// waiting.
class ResearchScene : public ::testing::Test {
protected:
    void Load() {
        scene.config->dataConfig = std::make_shared<DataConfig>();
        // Shared, not copied, so a change to the table after Load still reaches the owner; the
        // unreadable-time test depends on this.
        scene.config->dataConfig->researchConfig = table;
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            owner = root->AddChild("Research")->AddComponent<ResearchController>();
        });
        // A plain pointer into data the owner holds, null until Load. No frame runs here, so the
        // save data must exist as soon as the scene is loaded.
        record = owner->researchSaveData.get();
    }
    // A finished level raises this event once, so the count shows how many levels really finished.
    int UpStats() const { return scene.recorder->Count(EventName::GAMEPLAY_UP_STATS); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    LogCapture log{world};
    GameScene scene;
    std::shared_ptr<ResearchConfig> table = std::make_shared<ResearchConfig>();
    ResearchController* owner = nullptr;
    ResearchSaveData* record = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- levels

TEST_F(ResearchScene, ALevelCountsOnlyOnceItFinishesAndFinishesOnce) {
    table->datas = {Node(0, ResearchType::Atk, {5, 10}), Node(1, ResearchType::Hp, {5})};
    Load();
    // Pays for level 1 and leaves 150, which is too little for level 2 at 200.
    record->goldResearch = 250;
    EXPECT_EQ(record->GetLevelResearchNode(0), 0);

    ASSERT_TRUE(owner->StartResearch(0));
    EXPECT_EQ(record->goldResearch, BigInteger(150)) << "level 1 costs 100";
    EXPECT_EQ(record->GetLevelResearchNode(0), 0) << "a running level gives nothing yet";
    ASSERT_NE(record->GetNodeRunning(), nullptr);
    EXPECT_EQ(record->GetNodeRunning()->timeStart, clock->LocalTicks());
    EXPECT_EQ(record->timeResearch, TimeSpan(0, 10, 0).Ticks());
    EXPECT_TRUE(record->isCompleteResearchTutorial);
    // Node 1 has no links and costs 100 of the 150 left, so the running level is the one reason to
    // refuse.
    EXPECT_FALSE(owner->StartResearch(1)) << "one level at a time";
    EXPECT_FALSE(owner->GetNotiDoneResearch());

    // 599 of the 600 seconds: the last moment at which the level is not yet due.
    clock->AdvanceCalendar(599);
    EXPECT_EQ(owner->GetTimeRemainResearch(), TimeSpan(0, 0, 1));
    EXPECT_FALSE(owner->GetNotiDoneResearch());
    clock->AdvanceCalendar(1);
    EXPECT_TRUE(owner->GetNotiDoneResearch());
    EXPECT_EQ(record->GetLevelResearchNode(0), 0) << "time up is not finished until marked";

    // Lowered from the full 4, so that the refill is visible.
    record->researchAdsRemain = 1;
    owner->CompleteRunningNode();
    EXPECT_EQ(record->GetLevelResearchNode(0), 1);
    EXPECT_EQ(record->researchAdsRemain, 4) << "the skips come back with a finished level";
    EXPECT_EQ(UpStats(), 1);
    EXPECT_FALSE(owner->GetNotiDoneResearch());
    owner->CompleteRunningNode();
    EXPECT_EQ(UpStats(), 1) << "without a running level nothing happens";
    EXPECT_EQ(record->GetLevelResearchNode(0), 1);

    EXPECT_FALSE(owner->StartResearch(0)) << "level 2 costs 200 of the 150 left";
    EXPECT_EQ(record->goldResearch, BigInteger(150));
    EXPECT_EQ(record->GetNodeRunning(), nullptr);
    record->goldResearch = 200;
    ASSERT_TRUE(owner->StartResearch(0));
    EXPECT_EQ(record->GetLevelResearchNode(0), 1) << "the running level 2 counts its level 1";
    // No time has passed since the start. This call finishes the running level without asking the
    // clock, so checking that the wait is over is left to its caller.
    owner->CompleteRunningNode();
    EXPECT_TRUE(owner->IsCompleteResearchNode(0));
    // Far more gold than a level costs, so the refusal comes from the missing level 3.
    record->goldResearch = 1000;
    EXPECT_FALSE(owner->StartResearch(0)) << "maxed out";
    EXPECT_EQ(record->goldResearch, BigInteger(1000));
}

TEST_F(ResearchScene, APrerequisiteOpensItsNodesOnlyAtItsLastLevel) {
    // The last list names a node's prerequisites: node 1 needs node 0, and node 2 needs both 0 and
    // 3.
    table->datas = {Node(0, ResearchType::Atk, {5, 10}), Node(1, ResearchType::Hp, {5}, {0}),
                    Node(2, ResearchType::Gold, {5}, {0, 3}), Node(3, ResearchType::Gold, {5})};
    Load();
    // The position in the result is the node's id, so one comparison covers all four nodes.
    auto open = [&] {
        std::vector<bool> out;
        for (int32_t id = 0; id < 4; ++id) out.push_back(owner->IsAvailableToUpgrade(id));
        return out;
    };
    EXPECT_EQ(open(), (std::vector<bool>{true, false, false, true})) << "nodes without links are open";
    // Writes id, level and finished flag straight into the record, without gold or time.
    SaveResearchNode(*record, 0, 1, true);
    EXPECT_EQ(open(), (std::vector<bool>{true, false, false, true})) << "a level below the last";
    SaveResearchNode(*record, 0, 2, false);
    // Node 0 stays open while its last level runs. The rule of one level at a time is kept by
    // StartResearch, not by this check.
    EXPECT_EQ(open(), (std::vector<bool>{true, false, false, true})) << "the last level still running";
    SaveResearchNode(*record, 0, 2, true);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false, true})) << "maxed out: closed, opening its followers";
    SaveResearchNode(*record, 3, 1, true);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, true, false})) << "every prerequisite is needed";
    // An id without a row is refused by both calls instead of being looked up blindly.
    EXPECT_FALSE(owner->IsAvailableToUpgrade(9));
    EXPECT_FALSE(owner->StartResearch(9));
}

TEST_F(ResearchScene, SpeedNodesShortenResearchByTheirFinishedLevels) {
    table->datas = {Node(0, ResearchType::ResearchSpeed, {25, 50}), Node(1, ResearchType::ResearchSpeed, {60}),
                    Node(2, ResearchType::Atk, {5}, {}, "1:0:0")};
    Load();
    // Gives the duration of the level a node would start next or, if one is running, of that
    // level.
    auto seconds = [&](int32_t id) { return owner->GetTimeUpdate(id).TotalSeconds(); };
    EXPECT_DOUBLE_EQ(seconds(2), 3600);
    SaveResearchNode(*record, 0, 1, true);
    SaveResearchNode(*record, 1, 1, true);
    // The factors are single-precision: 1.6f is a little above 1.6.
    const double expected = 3600 / static_cast<double>(1.25f) / static_cast<double>(1.6f);
    EXPECT_NEAR(seconds(2), expected, 1e-3);
    EXPECT_NEAR(seconds(2), 1800, 1e-3);

    SaveResearchNode(*record, 0, 2, false);
    EXPECT_NEAR(seconds(2), 1800, 1e-3) << "a running speed level counts its previous level";
    // The base of 600 s is also halved, to about 300 s; a speed level does not shorten itself.
    EXPECT_NEAR(seconds(0), 600 / static_cast<double>(1.25f) / static_cast<double>(1.6f), 1e-3)
        << "the running node's own level 2, sped by its level 1";
    SaveResearchNode(*record, 0, 2, true);
    // Within one node the new bonus replaces the old: 1.5 x 1.6 = 2.4 brings 3600 s down to 1500
    // s. A sum of both levels would have used 1.75.
    EXPECT_NEAR(seconds(2), 3600 / static_cast<double>(1.5f) / static_cast<double>(1.6f), 1e-3);
}

TEST_F(ResearchScene, TheClockNeverStretchesOrSkipsAhead) {
    table->datas = {Node(0, ResearchType::Atk, {5}), Node(1, ResearchType::Atk, {5}, {}, "0:ten:0")};
    Load();
    record->goldResearch = 100;
    ASSERT_TRUE(owner->StartResearch(0));
    // Puts the clock an hour before the start. The negative elapsed time has to count as zero, or
    // 70 minutes would remain instead of 10.
    clock->AdvanceCalendar(-3600);
    EXPECT_EQ(owner->GetTimeRemainResearch(), TimeSpan(0, 10, 0)) << "a clock set back: the full level, no more";
    EXPECT_FALSE(owner->GetNotiDoneResearch());
    // Takes back the hour and adds a day, so the clock stands 24 hours after the start.
    clock->AdvanceCalendar(3600 + 24 * 3600);
    EXPECT_EQ(owner->GetTimeRemainResearch(), TimeSpan::Zero()) << "a day away: done, nothing negative";
    EXPECT_TRUE(owner->GetNotiDoneResearch());
    owner->CompleteRunningNode();
    owner->CompleteRunningNode();
    EXPECT_EQ(UpStats(), 1);
    EXPECT_EQ(record->GetLevelResearchNode(0), 1);

}

// A time that does not read as h:m:s is a table error: that level is not started, and a level
// already running on it (a table changed under a save) never finishes by the clock.
TEST_F(ResearchScene, AnUnreadableTimeCannotBeStartedAndNeverFinishesFree) {
    table->datas = {Node(0, ResearchType::Atk, {5}, {}, "0:ten:0"), Node(1, ResearchType::Hp, {5})};
    Load();
    // Enough for either node, so the refusal below is due to the time text and not to the price.
    record->goldResearch = 300;
    EXPECT_FALSE(owner->StartResearch(0));
    EXPECT_EQ(record->goldResearch, BigInteger(300)) << "nothing paid";
    EXPECT_EQ(record->GetNodeRunning(), nullptr);
    EXPECT_EQ(log.Count(engine::LogKind::Error, "time \"0:ten:0\""), 1);

    ASSERT_TRUE(owner->StartResearch(1));
    // Changes the row under a running level. The remaining time follows the table's current text,
    // not the ten minutes stored at the start.
    table->datas[1].researchDatas[0].time = "soon";
    // Thirty days are far beyond the original ten minutes, so a fallback to that duration would
    // show as done.
    clock->AdvanceCalendar(30 * 24 * 3600);
    // More than a year still remains after those thirty days, so the clock cannot bring the level
    // to its end.
    EXPECT_GT(owner->GetTimeRemainResearch(), TimeSpan(24 * 365, 0, 0));
    EXPECT_FALSE(owner->GetNotiDoneResearch());
    EXPECT_EQ(record->GetLevelResearchNode(1), 0);
}

TEST_F(ResearchScene, AFinishedHookLimitLevelRaisesTheCapAtOnce) {
    table->datas = {Node(0, ResearchType::HookLimit, {5})};
    Load();
    record->goldResearch = 100;
    ASSERT_TRUE(owner->StartResearch(0));
    EXPECT_EQ(record->GetSalvageToolCountData(SalvageToolType::Hook)->limit, 60);
    // Raises the stored limit from 60 to 65 within the call; no frame or reload is needed.
    owner->CompleteRunningNode();
    EXPECT_EQ(record->GetSalvageToolCountData(SalvageToolType::Hook)->limit, 65);
}

// ---------------------------------------------------------------- hooks

TEST_F(ResearchScene, APausedCountdownResumesWhereItStoodAfterALaunch) {
    // The table stays empty, as the hook stock and its countdown work without research nodes.
    Load();
    auto hook = record->GetSalvageToolCountData(SalvageToolType::Hook);
    ASSERT_EQ(hook->count, 60);
    record->timeResetHook = 432;
    // Sixty frames of 1/60 s make one second, enough for a running countdown to lose a whole unit.
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(record->timeResetHook, 432) << "a full stock holds the countdown";

    // 59 of 60 leaves room, so the countdown runs again and one second takes it from 432 to 431.
    record->AddSalvageTool(SalvageToolType::Hook, -1, false);  // one launch
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    EXPECT_NEAR(record->timeResetHook, 431, 1e-3) << "from where it paused, not a fresh 900 s";
    EXPECT_EQ(hook->count, 59);
}

TEST_F(ResearchScene, TheOfflineCatchUpEarnsUpToTheCapAndTakesNothingAway) {
    // A row gives the stock and the seconds to the next hook at closing, the seconds spent closed,
    // and both values expected afterwards.
    struct Case {
        const char* what;
        int32_t count;
        float timer;
        int32_t offline;
        int32_t count_after;
        float timer_after;
    };
    // Cap 60, a hook every 900 s.
    const Case cases[] = {
        {"closed 2000 s, 300 s left: two hooks, 100 s to the next", 50, 300, 2000, 52, 100},
        {"closed less than the countdown: it shrinks", 50, 300, 120, 50, 180},
        {"closed exactly the countdown: one hook, a full charge to the next", 50, 300, 300, 51, 900},
        {"more earned than room: up to the cap", 59, 300, 2000, 60, 100},
        {"above the cap after a refill: kept, paused", 75, 300, 5000, 75, 300},
        {"full: nothing earned, the countdown paused", 60, 432, 5000, 60, 432},
        {"a clock set back counts as no time", 50, 300, -5000, 50, 300},
        {"a damaged countdown is due now", 50, std::numeric_limits<float>::quiet_NaN(), 2000, 53, 700},
        {"so is a negative one", 50, -1e30f, 2000, 53, 700},
    };
    // First row traced: the hook due after 300 s leaves 1700 s, which holds one more charge of 900
    // and 800 s of the next, so 900 - 800 = 100 remain. A damaged countdown is taken as 0: one
    // hook at once, two from 2000 s, and 900 - 200 = 700 remain. NaN has its own row because it
    // compares false with any number, so a test for negative values alone would miss it.
    Load();
    auto hook = record->GetSalvageToolCountData(SalvageToolType::Hook);
    for (const Case& c : cases) {
        // Both fields are written in each pass, so the cases can share one record without
        // affecting each other.
        hook->count = c.count;
        record->timeResetHook = c.timer;
        owner->CatchUpHooks(c.offline);
        EXPECT_EQ(hook->count, c.count_after) << c.what;
        EXPECT_FLOAT_EQ(record->timeResetHook, c.timer_after) << c.what;
    }
}
