/*
 * Holds the shipped progression tables to the rules their readers depend on: ids that match
 * positions, levels without gaps, links that lead to existing nodes, and values above zero. Each
 * test loads its tables through Table(), which turns the loader's errors into test failures, and
 * then walks the rows. Where one table refers to another, as the recipes refer to ships, both are
 * loaded and compared. A change to the data that breaks such a rule shows up here with the row's
 * id or position in most messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/NumberHelper.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyspin/DailySpinConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/provision/ProvisionConfig.h"
#include "features/quests/MissionConfig.h"
#include "features/quests/QuestChain.h"
#include "features/research/ResearchConfig.h"
#include "features/traits/TraitConfig.h"
#include "state/ConfigLoader.h"
#include "state/PlayerShipConfig.h"

using namespace Drovik;

namespace {

// The progression tables as the game ships them, each read by the configuration loader, which
// reports a file that is missing, does not read, or lacks a member.
class ShippedProgressionData : public ::testing::Test {
protected:
    ShippedProgressionData() { world.logSinks().SetStderr(false); }

    template <class T>
    std::shared_ptr<T> Table(const std::string& file) {
        auto table = loader.LoadTable<T>(file);
        // ADD_FAILURE records a failure without stopping the test, so a single run reports the
        // whole list of errors.
        for (const ConfigError& e : loader.errors()) ADD_FAILURE() << e.ToString();
        return table;
    }

    engine::World world;
    ConfigLoader loader{ConfigLoader::FromFolder(TIDEWAR_DATA_DIR)};
};

// Splits at the colons and wants exactly three parts, each non-empty and made of digits only.
// "01:30:00" passes; "1:30" has two parts, and "1:30:" ends in an empty one. The size of a part is
// not looked at, so "0:90:00" passes too.
bool IsHms(const std::string& text) {
    int parts = 0;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        // Without a further colon the part runs to the end of the text, and the loop ends after
        // counting it.
        const std::string part = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        ++parts;
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return parts == 3;
}

}  // namespace

TEST_F(ShippedProgressionData, ResearchNodesStandAtTheirIdsAndRise) {
    auto research = Table<ResearchConfig>(ConfigLoader::RESEARCH);
    ASSERT_FALSE(research->datas.empty());
    for (size_t i = 0; i < research->datas.size(); ++i) {
        const ResearchNodeData& node = research->datas[i];
        EXPECT_EQ(node.id, static_cast<int32_t>(i)) << "the popup binds nodes by position";
        // A link may only lead to a node with a lower id, which rules out cycles and leaves node 0
        // without links.
        for (int32_t link : node.linkedNode) EXPECT_TRUE(link >= 0 && link < node.id) << "node " << node.id;
        ASSERT_FALSE(node.researchDatas.empty());
        // Starting from 0 makes the first level's bonus positive as well; after that each level
        // must beat the one before.
        int32_t lastBonus = 0;
        for (size_t l = 0; l < node.researchDatas.size(); ++l) {
            const ResearchData& row = node.researchDatas[l];
            EXPECT_EQ(row.level, static_cast<int32_t>(l) + 1) << "node " << node.id;
            EXPECT_TRUE(IsHms(row.time)) << row.time;
            // The cost is stored as text and has to be converted before it can be compared.
            EXPECT_GT(NumberHelper::ToBigInt(row.cost), 0) << row.cost;
            EXPECT_GT(row.bonus, lastBonus) << "node " << node.id << " level " << row.level;
            lastBonus = row.bonus;
        }
    }
    // Walks the enum by number from 0 to ResearchSpeed. A type added behind ResearchSpeed is
    // covered only if this bound moves with it.
    for (int32_t type = 0; type <= static_cast<int32_t>(ResearchType::ResearchSpeed); ++type)
        EXPECT_FALSE(research->GetResearchSprite(static_cast<ResearchType>(type)).empty()) << "type " << type;
}

TEST_F(ShippedProgressionData, MasteryNodesHaveARowForEveryLevelTheyReach) {
    auto mastery = Table<MasteryConfig>(ConfigLoader::MASTERY);
    // The count is pinned, so adding or removing a mastery node means changing this number too.
    ASSERT_EQ(mastery->datas.size(), 23u);
    // Kinds read through the growth rule; every other kind reads its level's row.
    const std::set<MasteryType> growing = {MasteryType::AtkBonus, MasteryType::AtkSpdBonus, MasteryType::HpBonus,
                                           MasteryType::SilverBonus, MasteryType::HpRecoveryBonus};
    for (const MasteryData& node : mastery->datas) {
        EXPECT_NE(node.description.find("{0}"), std::string::npos) << "node " << node.id;
        EXPECT_GT(node.cost, 0);
        // A node without a cap cannot have a row for each level, so its kind must be one that
        // grows by rule. Looking up level 1 is enough to show that it has data to grow from.
        if (node.maxLevel == MasteryData::UNLIMITED) {
            EXPECT_TRUE(growing.count(node.type)) << "node " << node.id << " has no cap but reads level rows";
            EXPECT_NE(node.GetLevelData(1), nullptr);
        } else {
            // Levels count from 1 and maxLevel itself is included: a node with a maxLevel of 3
            // needs data for levels 1, 2 and 3.
            for (int32_t level = 1; level <= node.maxLevel; ++level)
                EXPECT_NE(node.GetLevelData(level), nullptr) << "node " << node.id << " level " << level;
        }
        for (int32_t link : node.linkedNode) {
            const MasteryData* prerequisite = mastery->GetNodeData(link);
            ASSERT_NE(prerequisite, nullptr) << "node " << node.id;
            EXPECT_GT(prerequisite->maxLevel, 0) << "an uncapped prerequisite would never open node " << node.id;
        }
    }
}

TEST_F(ShippedProgressionData, EveryTraitRankAndSynergyFamilyIsThere) {
    auto traits = Table<TraitConfig>(ConfigLoader::TRAITS);
    // Tries each pair of rank and type, so a single gap in the grid is reported with its two
    // numbers.
    for (int32_t rank = 0; rank <= static_cast<int32_t>(TraitRank::F); ++rank)
        for (int32_t type = 0; type <= static_cast<int32_t>(TraitType::CritDmg); ++type)
            EXPECT_NE(traits->GetTraitBonus(static_cast<TraitRank>(rank), static_cast<TraitType>(type)), nullptr)
                << "rank " << rank << " type " << type;
    for (const TraitData& row : traits->traitData) EXPECT_GT(row.chance, 0);
    for (int32_t family = 0; family <= static_cast<int32_t>(SynergyType::Helicopter); ++family) {
        const auto* thresholds = traits->GetListSynergyBonus(static_cast<SynergyType>(family));
        ASSERT_NE(thresholds, nullptr) << "family " << family;
        // The thresholds must not fall from one entry to the next. Equal counts pass, because the
        // comparison is a plain less-than.
        EXPECT_TRUE(std::is_sorted(thresholds->begin(), thresholds->end(),
                                   [](const SynergyBonus& a, const SynergyBonus& b) { return a.count < b.count; }));
        EXPECT_NE(traits->GetSynerySprite(static_cast<SynergyType>(family)), nullptr);
    }
}

TEST_F(ShippedProgressionData, TheMarketFundAndRecipesFitTheShips) {
    auto provision = Table<ProvisionConfig>(ConfigLoader::PROVISION);
    auto ships = Table<PlayerShipConfig>(ConfigLoader::PLAYER_SHIPS);
    ASSERT_FALSE(provision->slotMarketDatas.empty());
    for (const SlotProvisionMarketData& slot : provision->slotMarketDatas)
        EXPECT_FALSE(slot.itemsRate.empty()) << "slot " << slot.slotId;
    ASSERT_FALSE(provision->moneyData.empty());
    // Row 0 is for one owned ship, row 1 for two, and so on; a gap or a swapped pair fails at its
    // position.
    for (size_t i = 0; i < provision->moneyData.size(); ++i)
        EXPECT_EQ(provision->moneyData[i].ownedShip, static_cast<int32_t>(i) + 1) << "a row for every count from 1";
    for (const ShipBuildingData& recipe : provision->shipBuildings) {
        // Checked from recipe to ship only: the recipe's id must exist in the ship table, and that
        // ship must be one unlocked through provisions.
        const PlayerShipData* ship = ships->GetPlayerShipData(recipe.id);
        ASSERT_NE(ship, nullptr) << "recipe " << recipe.id;
        EXPECT_EQ(ship->unlockData.type, UnlockType::Provision) << "recipe " << recipe.id;
    }
}

TEST_F(ShippedProgressionData, QuestChainAndDailyTablesAreNumberedAsTheirReadersExpect) {
    auto missions = Table<MissionConfig>(ConfigLoader::MISSIONS);
    ASSERT_GE(missions->datas.size(), 43u) << "the expedition tab opens at quest 43";
    for (size_t i = 0; i < missions->datas.size(); ++i) {
        // Quests are numbered from 1 without gaps, so quest 43 stands at position 42.
        EXPECT_EQ(missions->datas[i].quest, static_cast<int32_t>(i) + 1);
        EXPECT_GT(missions->datas[i].value, 0);
        EXPECT_GT(missions->datas[i].rewardAmount, 0);
    }
    for (const QuestChain::Fault& fault : QuestChain::Check(*missions)) ADD_FAILURE() << fault.message;

    auto dailies = Table<DailyQuestConfig>(ConfigLoader::DAILY_QUESTS);
    std::set<int32_t> ids;
    int32_t others = 0;
    for (const DailyQuestData& row : dailies->datas) {
        // insert() reports false in `second` when the id is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id;
        others += row.questType == DailyQuestType::COMPLETEDAILYQUEST ? 0 : 1;
    }
    // Needs a second pass, because `others` is complete only after the first. The quest for
    // completing quests does not count itself: with 6 others, a target of 7 could not be reached.
    for (const DailyQuestData& row : dailies->datas)
        if (row.questType == DailyQuestType::COMPLETEDAILYQUEST) {
            EXPECT_LE(row.questValue, others);
        }

    auto spin = Table<DailySpinConfig>(ConfigLoader::DAILY_SPIN);
    ASSERT_FALSE(spin->datas.empty());
    for (size_t i = 0; i < spin->datas.size(); ++i) {
        EXPECT_EQ(spin->datas[i].id, static_cast<int32_t>(i) + 1) << "the wheel pays the slice at position + 1";
        EXPECT_GT(spin->datas[i].chance, 0);
    }
}
