/*
 * Checks the progression tables and save records directly, without loading controllers. Small
 * tables are built by hand and asked for rows, bonuses and offers, including missing ids, gaps and
 * values past the last row. The record tests apply a few changes in order and then read the
 * counts, because later steps such as claims, recounts and resets depend on the progress made
 * before them. A world is created where a test counts log messages or seeds the random draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/dailyspin/DailySpinConfig.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "features/provision/ProvisionConfig.h"
#include "features/provision/SlotProvisionMarketData.h"
#include "features/quests/MissionConfig.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchSaveData.h"
#include "features/traits/TraitConfig.h"
#include "features/traits/TraitSaveData.h"
#include "support/LogCapture.h"

using namespace Drovik;
using engine::LogKind;

namespace {

// The levels are stored in the given order, gaps and all, so a test can pass them unsorted. The
// bonus is ten times the level, which makes a bonus of 20 identify the row of level 2.
ResearchNodeData ResearchNode(int32_t id, std::vector<int32_t> levels, std::string name = "") {
    ResearchNodeData node;
    node.id = id;
    node.name = std::move(name);
    for (int32_t level : levels) node.researchDatas.push_back({level, "100", "0:1:0", level * 10});
    return node;
}

// Bonus rows are numbered from 1 and may be fewer than maxLevel, which is how the tests build
// tables with missing rows.
MasteryData MasteryNode(int32_t id, int32_t maxLevel, std::vector<std::string> bonuses) {
    MasteryData node;
    node.id = id;
    node.maxLevel = maxLevel;
    for (size_t i = 0; i < bonuses.size(); ++i)
        node.masteryBonusDatas.push_back({static_cast<int32_t>(i) + 1, bonuses[i]});
    return node;
}

// The first number is the count of cards needed and the second the bonus. The stat is the same
// throughout, so tests tell rows apart by the bonus.
SynergyBonus Threshold(int32_t count, int32_t bonus) { return {count, SynergyStat::Atk, "", bonus}; }

// With completed false, the level is the one still being researched, not one already gained.
std::shared_ptr<ResearchNodeSaveData> SavedNode(int32_t id, int32_t level, bool completed) {
    auto node = std::make_shared<ResearchNodeSaveData>();
    node->id = id;
    node->level = level;
    node->completed = completed;
    return node;
}

}  // namespace

// ---------------------------------------------------------------- look-ups

TEST(ProgressionLookups, RowsAreFoundByIdInStoredOrderAndMissingIdsAnswerNone) {
    // Id 1 appears twice, and the look-up has to stop at the first row with it.
    ResearchConfig research;
    research.datas = {ResearchNode(0, {1, 2}), ResearchNode(1, {1}, "first"), ResearchNode(1, {1}, "second")};
    EXPECT_EQ(research.GetNodeData(1)->name, "first");
    EXPECT_EQ(research.GetNodeData(7), nullptr);
    // The level is matched by its number: level 2 carries 2 * 10 = 20, and level 3 has no row.
    EXPECT_EQ(research.GetNodeData(0)->GetResearchLevelData(2)->bonus, 20);
    EXPECT_EQ(research.GetNodeData(0)->GetResearchLevelData(3), nullptr);

    MasteryConfig mastery;
    mastery.datas = {MasteryNode(4, 5, {"1"}), MasteryNode(4, 9, {"2"})};
    EXPECT_EQ(mastery.GetNodeData(4)->maxLevel, 5);
    EXPECT_EQ(mastery.GetNodeData(5), nullptr);

    MissionConfig missions;
    missions.datas = {{1, "a", "", RewardType::Gem, 10, MissionType::BUY, 1},
                      {2, "b", "", RewardType::Gem, 10, MissionType::MERGE, 1},
                      {2, "c", "", RewardType::Gem, 10, MissionType::DEFEAT, 1}};
    EXPECT_EQ(missions.GetQuestData(2)->text, "b");
    EXPECT_EQ(missions.GetQuestData(3), nullptr) << "past the chain's end";

    DailyQuestConfig daily;
    daily.datas = {{5, QuestRewardType::Free, "x", 3, DailyQuestType::ADS, RewardType::Gem, 1}};
    EXPECT_EQ(daily.GetDailyQuestData(5)->questType, DailyQuestType::ADS);
    EXPECT_EQ(daily.GetDailyQuestData(6), nullptr);

    DailySpinConfig spin;
    // Ids start at 1 while positions start at 0. Taking the id for a position would return a row
    // for id 0 and run past the end for id 2.
    spin.datas = {{1, RewardType::Gold, 100, 1, "a", ""}, {2, RewardType::Gem, 5, 1, "b", ""}};
    EXPECT_EQ(spin.GetRewardData(2)->amount, 5);
    EXPECT_EQ(spin.GetRewardData(0), nullptr);
}

TEST(ProgressionLookups, AResearchNodeIsAtItsMaximumFromItsGreatestLevel) {
    // The greatest level stands in the middle, so looking at the last row alone would wrongly give
    // 2 as the maximum.
    const ResearchNodeData node = ResearchNode(0, {1, 3, 2});
    EXPECT_FALSE(node.IsMaxLevel(2));
    EXPECT_TRUE(node.IsMaxLevel(3));
    EXPECT_TRUE(node.IsMaxLevel(4));
    EXPECT_TRUE(ResearchNode(1, {}).IsMaxLevel(0)) << "a node without levels has nothing to research";
}

TEST(ProgressionLookups, TheActiveSynergyIsTheLastThresholdReached) {
    engine::World world;
    LogCapture log(world);
    TraitConfig traits;
    // The second Fighter row must stay unused. If the rows were merged, level 1 would give 99
    // instead of no bonus.
    traits.synergyData = {{SynergyType::Fighter, {Threshold(2, 5), Threshold(4, 10), Threshold(5, 20)}},
                          {SynergyType::Fighter, {Threshold(1, 99)}}};
    struct Case {
        int32_t level;
        int32_t bonus;  // 0: none applies
    };
    // Level 3 lies between the thresholds 2 and 4 and keeps the bonus of 5. Level 9 is past the
    // last threshold and stays at 20.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 5}, Case{3, 5}, Case{4, 10}, Case{5, 20}, Case{9, 20}}) {
        const SynergyBonus* row = traits.GetSynergyBonus(SynergyType::Fighter, c.level);
        EXPECT_EQ(row ? row->bonus : 0, c.bonus) << "level " << c.level;
    }

    // The two calls ask for different levels of the same absent family, so the single warning goes
    // by family and not by level.
    EXPECT_EQ(traits.GetSynergyBonus(SynergyType::Bomber, 3), nullptr);
    EXPECT_EQ(traits.GetSynergyBonus(SynergyType::Bomber, 4), nullptr);
    EXPECT_EQ(log.Count(LogKind::Warning, "synergy family"), 1) << "a family the table lacks is logged once";
}

TEST(ProgressionLookups, ATraitOptionComesFromTheFirstRowOfItsRank) {
    TraitConfig traits;
    // MaxHp is listed only in the second row of rank A. The search ends at the first row of the
    // rank, so that option is not found.
    traits.traitData = {{TraitRank::A, 1, {{TraitType::Atk, "Attack", 8}}},
                        {TraitRank::A, 1, {{TraitType::MaxHp, "HP", 3}}}};
    EXPECT_EQ(traits.GetTraitBonus(TraitRank::A, TraitType::Atk)->bonus, 8);
    EXPECT_EQ(traits.GetTraitBonus(TraitRank::A, TraitType::MaxHp), nullptr);
    EXPECT_EQ(traits.GetTraitBonus(TraitRank::S, TraitType::Atk), nullptr);
}

// A null entry in the list has to be skipped when the cards are counted, which is why one is added
// after the four real cards.
TEST(ProgressionLookups, TheSynergyLevelCountsTheCardsOfAFamily) {
    TraitSaveData record;
    for (SynergyType family : {SynergyType::Bomber, SynergyType::Fighter, SynergyType::Bomber, SynergyType::Bomber}) {
        auto card = std::make_shared<TraitSave>();
        card->synergy = family;
        record.listTrait.push_back(card);
    }
    record.listTrait.push_back(nullptr);  // a damaged save entry
    EXPECT_EQ(record.GetLevelSynergy(SynergyType::Bomber), 3);
    EXPECT_EQ(record.GetLevelSynergy(SynergyType::Helicopter), 0);
}

TEST(ProgressionLookups, TheDailyFundGrowsPastTheLastRowAndAMissingRowReadsTheNearestLower) {
    engine::World world;
    LogCapture log(world);
    ProvisionConfig provision;
    // The table has no rows for 3 to 9 ships. Past the last row, each further ship adds 20 to the
    // daily money and 30 to the limit, so 13 ships give 200 + 3 * 20 = 260 and 600 + 3 * 30 = 690.
    provision.moneyData = {{1, 60, 180}, {2, 80, 240}, {10, 200, 600}};
    // rowShips tells which row answered. A row grown past the table carries the count that was
    // asked for, while a gap returns the lower row with its own count, so 5 ships read the row of
    // 2.
    struct Case {
        int32_t ships;
        int32_t rowShips;
        int32_t money;
        int32_t limit;
    };
    for (const Case& c : {Case{2, 2, 80, 240}, Case{10, 10, 200, 600}, Case{13, 13, 260, 690}, Case{11, 11, 220, 630},
                          Case{5, 2, 80, 240}, Case{0, 1, 60, 180}}) {
        // The result is an optional value, since a row past the table does not exist in it and has
        // to be made up. An empty table gives no value.
        std::optional<ProvisionDailyMoney> row = provision.GetProvisionMoneyData(c.ships);
        ASSERT_TRUE(row.has_value()) << c.ships << " ships";
        EXPECT_EQ(row->ownedShip, c.rowShips);
        EXPECT_EQ(row->dailyMoney, c.money) << c.ships << " ships";
        EXPECT_EQ(row->moneyLimit, c.limit) << c.ships << " ships";
    }
    // The two warnings belong to 5 and 0 ships. Zero has no lower row and takes the first one,
    // while 11 and 13 grow past the table without a warning.
    EXPECT_EQ(log.Count(LogKind::Warning, "no daily fund row"), 2) << "a count inside the table without its row";
    EXPECT_FALSE(ProvisionConfig{}.GetProvisionMoneyData(3).has_value()) << "an empty table";
}

// ---------------------------------------------------------------- mastery bonus

TEST(MasteryBonus, ALevelReadsItsRowUpToTheCapAndGrowsByTwoWithoutOne) {
    // The first node has a row for each level up to its cap, so level 7 is read as level 5. The
    // other two have one row and no cap, and so have to grow from that row.
    const MasteryData capped = MasteryNode(1, 5, {"3", "6", "9", "12", "15"});
    const MasteryData uncapped = MasteryNode(2, MasteryData::UNLIMITED, {"10"});
    // Growth starts from the whole number before the comma, so level 3 gives 10 + 2 * 2 = 14.
    const MasteryData commaText = MasteryNode(3, MasteryData::UNLIMITED, {"10,5"});
    struct Case {
        const MasteryData* node;
        int32_t level;
        std::string bonus;
    };
    // The uncapped node adds 2 for each level after the first, so level 10 gives 10 + 9 * 2 = 28.
    // Level 0 gives "0" with or without a cap.
    for (const Case& c : {Case{&capped, 0, "0"}, Case{&capped, 2, "6"}, Case{&capped, 5, "15"}, Case{&capped, 7, "15"},
                          Case{&uncapped, 0, "0"}, Case{&uncapped, 1, "10"}, Case{&uncapped, 2, "12"},
                          Case{&uncapped, 10, "28"}, Case{&commaText, 3, "14"}})
        EXPECT_EQ(c.node->GetMasteryBonusData(c.level), c.bonus) << "node " << c.node->id << " level " << c.level;
}

TEST(MasteryBonus, AMissingRowReadsZeroAndIsLoggedOnce) {
    engine::World world;
    LogCapture log(world);
    // The cap is 4 but the rows end at level 2. A capped node neither grows nor repeats its last
    // row, so level 3 reads "0".
    const MasteryData gap = MasteryNode(1, 4, {"3", "6"});
    // Without a first row there is nothing to grow from. The warning is about the node as a whole,
    // so asking for levels 4 and 5 logs it once.
    const MasteryData empty = MasteryNode(2, MasteryData::UNLIMITED, {});
    EXPECT_EQ(gap.GetMasteryBonusData(3), "0");
    EXPECT_EQ(gap.GetMasteryBonusData(3), "0");
    EXPECT_EQ(empty.GetMasteryBonusData(4), "0");
    EXPECT_EQ(empty.GetMasteryBonusData(5), "0");
    EXPECT_EQ(log.Count(LogKind::Warning, "node 1 has no bonus row for level 3"), 1);
    EXPECT_EQ(log.Count(LogKind::Warning, "node 2 has no bonus rows"), 1);
}

TEST(MasteryBonus, OnlyAPositiveCapIsAMaximum) {
    EXPECT_TRUE(MasteryNode(1, 5, {}).IsMaxLevel(5));
    EXPECT_FALSE(MasteryNode(1, 5, {}).IsMaxLevel(4));
    // UNLIMITED must not be compared like an ordinary cap, or a high level would count as
    // complete.
    EXPECT_FALSE(MasteryNode(2, MasteryData::UNLIMITED, {}).IsMaxLevel(1000));
    MasterySaveData record;
    record.dictMasteryNode.insert_or_assign(7, std::make_shared<MasteryNodeData>(MasteryNodeData{7, 3}));
    EXPECT_EQ(record.GetLevelMasteryNode(7), 3);
    // A node without an entry reads as level 0, so callers need no entry for untouched nodes.
    EXPECT_EQ(record.GetLevelMasteryNode(8), 0);
}

// ---------------------------------------------------------------- research record

TEST(ResearchRecord, ARunningLevelCountsOnlyTheLevelBelowIt) {
    // The stored level is the one reached or being worked on, and completed tells which. A
    // finished level counts in full and a running one counts as one less, so level 2 while running
    // gives 1.
    ResearchSaveData record;
    record.dictResearchSave.insert_or_assign(1, SavedNode(1, 1, false));
    record.dictResearchSave.insert_or_assign(2, SavedNode(2, 1, true));
    record.dictResearchSave.insert_or_assign(3, SavedNode(3, 2, false));
    record.dictResearchSave.insert_or_assign(4, SavedNode(4, 5, true));
    EXPECT_EQ(record.GetLevelResearchNode(0), 0) << "never started";
    EXPECT_EQ(record.GetLevelResearchNode(1), 0) << "first level running";
    EXPECT_EQ(record.GetLevelResearchNode(2), 1);
    EXPECT_EQ(record.GetLevelResearchNode(3), 1) << "second level running";
    EXPECT_EQ(record.GetLevelResearchNode(4), 5);
    // Nodes 1 and 3 are both unfinished, and the earlier one is returned.
    EXPECT_EQ(record.GetNodeRunning()->id, 1) << "the first unfinished node in stored order";
}

TEST(ResearchRecord, TheStartingToolStockIsAddedOnlyToAnEmptyList) {
    ResearchSaveData record;
    record.InitFirstTime();
    ASSERT_EQ(record.listSalvageTool.size(), 3u);
    // The columns are tool, count and limit. A limit of -1 stands for a stock without a cap, as
    // the clamping test below shows.
    const SalvageToolCountData expected[] = {{SalvageToolType::Hook, 60, 60},
                                             {SalvageToolType::Nest, 0, -1},
                                             {SalvageToolType::Vacuum, 0, -1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record.listSalvageTool[i]->tool, expected[i].tool);
        EXPECT_EQ(record.listSalvageTool[i]->count, expected[i].count);
        EXPECT_EQ(record.listSalvageTool[i]->limit, expected[i].limit);
    }
    // Taking five hooks away makes the stock differ from its starting value, so a second set-up
    // that refilled it to 60 would be noticed.
    record.AddSalvageTool(SalvageToolType::Hook, -5, false);
    record.InitFirstTime();
    EXPECT_EQ(record.listSalvageTool.size(), 3u);
    EXPECT_EQ(record.GetSalvageToolCountData(SalvageToolType::Hook)->count, 55) << "a second call changes nothing";

    ResearchSaveData partial;
    // One entry is enough for the list to count as set up. Missing tools are not filled in, so the
    // hook look-up gives null and its button stays inactive.
    partial.listSalvageTool.push_back(std::make_shared<SalvageToolCountData>(SalvageToolType::Nest, 4, -1));
    partial.InitFirstTime();
    EXPECT_EQ(partial.listSalvageTool.size(), 1u) << "a list with entries keeps them as they are";
    EXPECT_EQ(partial.GetSalvageToolCountData(SalvageToolType::Hook), nullptr);
    EXPECT_FALSE(partial.GetButtonActive(SalvageToolType::Hook));
}

TEST(ResearchRecord, AddingToolsClampsOnlyACappedStockAndOnlyWhenAsked) {
    // isLimit asks for the sum to be clamped to the limit. Without it, the amount is added as it
    // is.
    struct Case {
        int32_t count;
        int32_t limit;
        int32_t amount;
        bool isLimit;
        int32_t expected;
    };
    // The clamp works on the sum, so 58 + 5 = 63 becomes 60. Applied to a limit of -1 it would
    // turn a stock of 5 into -1, which is why a stock without a cap has to be left out of it.
    const Case cases[] = {
        {60, 60, 15, false, 75},  // an advertisement refill may pass the cap
        {75, 60, 2, true, 60},    // a capped add brings it back to the cap
        {50, 60, 5, true, 55},    // below the cap nothing is clamped
        {58, 60, 5, true, 60},
        {0, -1, 5, true, 5},      // an uncapped stock is never clamped
        {1, -1, -3, false, -2},   // and there is no lower bound
    };
    for (const Case& c : cases) {
        ResearchSaveData record;
        // The same tool is used with and without a cap, so the cap must come from the entry and
        // not from the kind of tool.
        record.listSalvageTool.push_back(std::make_shared<SalvageToolCountData>(SalvageToolType::Nest, c.count, c.limit));
        record.AddSalvageTool(SalvageToolType::Nest, c.amount, c.isLimit);
        EXPECT_EQ(record.GetSalvageToolCountData(SalvageToolType::Nest)->count, c.expected)
            << c.count << "/" << c.limit << " + " << c.amount << (c.isLimit ? " capped" : "");
        // The button follows the sign of the count, so a stock of -2 leaves it inactive just as 0
        // does.
        EXPECT_EQ(record.GetButtonActive(SalvageToolType::Nest), c.expected > 0);
    }

    engine::World world;
    LogCapture log(world);
    // An empty record has no entry to add to, and the call reports this with a warning.
    ResearchSaveData empty;
    empty.AddSalvageTool(SalvageToolType::Vacuum, 10, false);
    EXPECT_EQ(log.Count(LogKind::Warning, "no stock entry"), 1);
}

// ---------------------------------------------------------------- daily quests and resets

TEST(DailyQuestRecord, TheListIsCompletedFromTheTableByIdAndALongerTableKeepsTheDay) {
    // The target of a row, 5 or 2 here, is copied into the entry as maxValue when the list is
    // first built.
    const std::vector<DailyQuestData> table = {
        {10, QuestRewardType::Free, "a", 5, DailyQuestType::DEFEAT, RewardType::Gem, 1},
        {11, QuestRewardType::SRA, "b", 2, DailyQuestType::SUMMON, RewardType::Gem, 1}};
    DailyQuestSaveData record;
    record.InitFirstTime(table);
    ASSERT_EQ(record.listQuestComplete.size(), 2u);
    EXPECT_EQ(record.listQuestComplete[1]->id, 11);
    EXPECT_EQ(record.listQuestComplete[1]->type, DailyQuestType::SUMMON);
    EXPECT_EQ(record.listQuestComplete[1]->maxValue, 2);
    EXPECT_EQ(record.listQuestComplete[1]->progress, 0);

    // Progress is not cut off at the target of 2, so 35 stays readable as a mark that the entry
    // was kept. It also makes the quest complete, which the claim further down needs.
    record.UpdateDailyQuest(DailyQuestType::SUMMON, 35);
    record.InitFirstTime(table);
    EXPECT_EQ(record.GetDailyQuestCompleteData(11)->progress, 35) << "a saved list as long as the table stays";

    // The table gains a row in front, changes a target and loses row 10.
    ASSERT_TRUE(record.ClaimDailyQuest(11));
    // This table has two rows, just as many as the saved list, so the lengths alone would not
    // reveal the change. The entries have to be matched by id: 12 is added, 11 is kept and 10 has
    // lost its row.
    const std::vector<DailyQuestData> grown = {
        {12, QuestRewardType::Free, "c", 1, DailyQuestType::ADS, RewardType::Gem, 1},
        {11, QuestRewardType::SRA, "b", 9, DailyQuestType::SUMMON, RewardType::Gem, 1}};
    // A progress of 7 passes the target of 5, so the entry is complete and unclaimed. It would
    // light the dot if entries outside the table were not left out.
    record.GetDailyQuestCompleteData(10)->progress = 7;
    record.InitFirstTime(grown);
    // Two rows of the new table and the entry without a row make three.
    ASSERT_EQ(record.listQuestComplete.size(), 3u);
    EXPECT_EQ(record.listQuestComplete[0]->id, 12) << "in table order";
    EXPECT_EQ(record.listQuestComplete[0]->progress, 0);
    const auto kept = record.GetDailyQuestCompleteData(11);
    EXPECT_EQ(kept->progress, 35) << "the day's count is kept";
    EXPECT_TRUE(kept->isClaimed) << "and its claim";
    EXPECT_EQ(kept->maxValue, 2) << "and the target it was built with";
    const auto gone = record.GetDailyQuestCompleteData(10);
    ASSERT_NE(gone, nullptr) << "an entry whose row is gone stays";
    EXPECT_FALSE(gone->inTable);
    EXPECT_TRUE(gone->isCompleted());
    // Quest 11 is claimed and quest 12 has no progress, so quest 10 is the one entry that could
    // have lit the dot.
    EXPECT_FALSE(record.isHaveNotiComplete()) << "but is never shown, so it lights no dot";
    EXPECT_EQ(record.GetDailyQuestCompleteData(13), nullptr);
}

TEST(DailyQuestRecord, OnlyACompletedUnclaimedQuestCanBeClaimed) {
    DailyQuestSaveData record;
    record.InitFirstTime({{1, QuestRewardType::Free, "", 2, DailyQuestType::DEFEAT, RewardType::Gem, 1},
                          {2, QuestRewardType::Free, "", 2, DailyQuestType::ADS, RewardType::Gem, 1}});
    // Quest 1 reaches its target of 2, while quest 2 stops at 1 of 2. One of them can be claimed
    // and the other cannot.
    record.UpdateDailyQuest(DailyQuestType::DEFEAT, 2);
    record.UpdateDailyQuest(DailyQuestType::ADS, 1);
    EXPECT_TRUE(record.isHaveNotiComplete());
    EXPECT_FALSE(record.ClaimDailyQuest(2)) << "not completed";
    EXPECT_FALSE(record.ClaimDailyQuest(99)) << "no such quest";
    EXPECT_TRUE(record.ClaimDailyQuest(1));
    EXPECT_FALSE(record.ClaimDailyQuest(1)) << "already claimed";
    EXPECT_TRUE(record.GetDailyQuestCompleteData(1)->isClaimed);
    EXPECT_FALSE(record.GetDailyQuestCompleteData(2)->isClaimed);
    // The dot goes out with the claim, since the remaining quest is not complete.
    EXPECT_FALSE(record.isHaveNotiComplete());
    record.UpdateDailyQuest(DailyQuestType::DEFEAT, 1);
    EXPECT_EQ(record.GetDailyQuestCompleteData(1)->progress, 3) << "a claimed quest keeps counting";
}

TEST(DailyQuestRecord, TheCompletionQuestCountsCompletedQuestsOfOtherKinds) {
    DailyQuestSaveData record;
    record.InitFirstTime({{1, QuestRewardType::Free, "", 2, DailyQuestType::DEFEAT, RewardType::Gem, 1},
                          {2, QuestRewardType::Free, "", 1, DailyQuestType::ADS, RewardType::Gem, 1},
                          {3, QuestRewardType::Free, "", 5, DailyQuestType::USEHOOK, RewardType::Gem, 1},
                          {4, QuestRewardType::Free, "", 1, DailyQuestType::COMPLETEDAILYQUEST, RewardType::Gem, 1}});
    // Quests 1 and 2 reach their targets with 3 of 2 and 1 of 1, and quest 3 stays at 0 of 5, so
    // two completed quests are there to count.
    record.UpdateDailyQuest(DailyQuestType::DEFEAT, 3);
    record.UpdateDailyQuest(DailyQuestType::ADS, 1);
    record.GetDailyQuestCompleteData(2)->isClaimed = true;
    record.RecountCompleteDailyQuest();
    // The second call shows that the count is set anew: adding would give 4. Quest 4 is itself
    // complete after the first call, with 2 of 1, so counting itself would give 3.
    record.RecountCompleteDailyQuest();
    EXPECT_EQ(record.GetDailyQuestCompleteData(4)->progress, 2) << "claimed ones count; the quest itself never does";
    EXPECT_EQ(record.GetDailyQuestCompleteData(1)->progress, 3) << "progress runs past the target";
    EXPECT_TRUE(record.GetDailyQuestCompleteData(1)->isCompleted());
    EXPECT_FALSE(record.GetDailyQuestCompleteData(3)->isCompleted());
}

TEST(DailyResets, CountsAreSetBackNotAddedTo) {
    DailyQuestSaveData quests;
    quests.InitFirstTime({{1, QuestRewardType::Free, "", 2, DailyQuestType::DEFEAT, RewardType::Gem, 1}});
    quests.UpdateDailyQuest(DailyQuestType::DEFEAT, 9);
    quests.listQuestComplete[0]->isClaimed = true;
    // The reset clears progress and claim but keeps the entry and its target, so the list does not
    // need to be built again.
    quests.ResetDailyQuest();
    ASSERT_EQ(quests.listQuestComplete.size(), 1u);
    EXPECT_EQ(quests.listQuestComplete[0]->progress, 0);
    EXPECT_FALSE(quests.listQuestComplete[0]->isClaimed);
    EXPECT_EQ(quests.listQuestComplete[0]->maxValue, 2);

    DailySpinSaveData spin;
    EXPECT_EQ(spin.spinTimeFree, 1);
    EXPECT_EQ(spin.spinTimeReward, 4);
    // The pairs start below, at and above the daily amounts. Adding the daily amounts would turn 1
    // and 4 into 2 and 8, and taking the larger value would leave 3 and 9.
    for (auto [free, reward] : {std::pair{0, 0}, std::pair{1, 4}, std::pair{3, 9}}) {
        spin.spinTimeFree = free;
        spin.spinTimeReward = reward;
        spin.ResetSpin();
        EXPECT_EQ(spin.spinTimeFree, 1);
        EXPECT_EQ(spin.spinTimeReward, 4);
    }

    ResearchSaveData research;
    // One counter starts above its daily amount and one below, so the reset has to lower the first
    // to 2 and raise the second to 4.
    research.hookAdsRemain = 7;
    research.researchAdsRemain = 0;
    research.ResetAdsSalvageDaily();
    EXPECT_EQ(research.hookAdsRemain, 2);
    EXPECT_EQ(research.researchAdsRemain, 4);
}

// ---------------------------------------------------------------- market slot draw

TEST(MarketSlot, EveryCandidateListGivesAnOfferByWeightOrUniformly) {
    engine::World world;
    SlotProvisionMarketData slot;
    EXPECT_FALSE(slot.GetItem().has_value()) << "no candidates, no offer";

    // Weight 0 excludes a candidate as long as another one has a positive weight, so all fifty
    // draws must give Wood.
    slot.itemsRate = {{ItemMarketType::Gem, 1, 10, 0}, {ItemMarketType::Wood, 2, 10, 7}, {ItemMarketType::Net, 3, 10, 0}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(slot.GetItem()->type, ItemMarketType::Wood) << "only one has weight";

    slot.itemsRate = {{ItemMarketType::Gem, 1, 10, 0}, {ItemMarketType::Wood, 2, 10, 0}};
    // The seed is set just before the draws, so the fifty above have no influence and the count
    // repeats from run to run.
    world.random().InitState(5);
    int gems = 0;
    for (int i = 0; i < 200; ++i) gems += slot.GetItem()->type == ItemMarketType::Gem ? 1 : 0;
    // An even pick gives about 100 of 200 with a standard deviation near 7. The bounds are wide
    // and mainly catch a draw that strongly favours one candidate when the weights are all 0.
    EXPECT_GT(gems, 50) << "all weights 0: a uniform pick";
    EXPECT_LT(gems, 150);
}
