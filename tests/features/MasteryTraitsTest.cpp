// Mastery points spent and returned, and trait rolls: their price, where new cards land, and
// the rank weights.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/EventName.h"
#include "core/Pool.h"
#include "core/RandomPro.h"
#include "engine/World.h"
#include "features/mastery/MasteryController.h"
#include "features/traits/TraitConfig.h"
#include "features/traits/TraitController.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

using namespace Drovik;
using scenetest::GameScene;

namespace {

// Sets just the synergy family and the lock, leaving rank, type and bonus at their defaults. That
// is enough for the tests on price, placement and family count, which read nothing else.
std::shared_ptr<TraitSave> Card(SynergyType synergy, bool locked = false) {
    auto card = std::make_shared<TraitSave>();
    card->synergy = synergy;
    card->isLock = locked;
    return card;
}

// Ranks SSS, SS and S weighted 1, 2 and 7, each with two options; two synergy families.
std::shared_ptr<TraitConfig> Table() {
    // The weights add up to 10, so the expected shares of the ranks are 0.1, 0.2 and 0.7.
    auto table = std::make_shared<TraitConfig>();
    // No two options share a bonus value, so comparing the bonus of a drawn card also pins down
    // its rank and type.
    table->traitData = {{TraitRank::SSS, 1, {{TraitType::Atk, "", 30}, {TraitType::CritDmg, "", 31}}},
                        {TraitRank::SS, 2, {{TraitType::MaxHp, "", 20}, {TraitType::AtkSpd, "", 21}}},
                        {TraitRank::S, 7, {{TraitType::WeaponDmg, "", 10}, {TraitType::CritChance, "", 11}}}};
    table->synergyData = {{SynergyType::Fighter, {}}, {SynergyType::Bomber, {}}};
    return table;
}

// Members are built in the order they are declared: the log attaches to a world that already
// exists, and the constructor body runs when the scene and its config are ready. Tests put their
// tables into the new DataConfig before they call Load.
class ProgressionScene : public ::testing::Test {
protected:
    ProgressionScene() { scene.config->dataConfig = std::make_shared<DataConfig>(); }
    engine::World world;
    LogCapture log{world};
    GameScene scene;
};

}  // namespace

// ---------------------------------------------------------------- mastery

TEST_F(ProgressionScene, MasteryFreePointsAreTheShipLevelsLessTheSpentAndAResetReturnsThem) {
    // Node 1 names node 0 as its prerequisite and keeps the default cost, which the last
    // free-point check below shows to be 1.
    auto table = std::make_shared<MasteryConfig>();
    MasteryData first;
    first.id = 0;
    first.type = MasteryType::AdmiralExpBonus;
    first.cost = 2;
    first.maxLevel = 3;
    first.masteryBonusDatas = {{1, "10"}, {2, "25"}, {3, "40"}};
    MasteryData second;
    second.id = 1;
    second.maxLevel = 2;
    second.linkedNode = {0};
    table->datas = {first, second};
    MasteryController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Mastery")->AddComponent<MasteryController>(table);
    });
    auto ships = Pool::Get<BattleSaveData>();
    // Ships already in the pooled record would add their levels to the maximum, which has to be 5
    // + 3 + 1 = 9 here.
    ships->dictPlayerShip.clear();
    for (auto [id, level] : {std::pair{1, 5}, {2, 3}, {3, 1}})
        ships->dictPlayerShip.insert_or_assign(id, std::make_shared<ShipExpData>(level, 0));
    MasterySaveData& record = *owner->masterySaveData;
    EXPECT_EQ(owner->GetMaxPoint(), 9);
    EXPECT_EQ(owner->GetFreePoint(), 9);
    // The bonus is a percentage on a base of 100. A level reads its own row and does not add up
    // the rows before it, so level 2 gives 100 + 25 = 125.
    EXPECT_FLOAT_EQ(owner->GetExperienceBonus(), 100);

    // Two levels of node 0 at 2 points each, as the panel spends them.
    for (int i = 0; i < 2; ++i) {
        // Paying and levelling are separate calls: AddPoint raises the spent count and
        // UpLevelMastery raises the node. Leaving out the first would make the level free.
        record.AddPoint(first.cost);
        record.UpLevelMastery(0);
    }
    EXPECT_EQ(record.GetLevelMasteryNode(0), 2);
    EXPECT_EQ(owner->GetFreePoint(), 5) << "levels 5, 3 and 1, 4 points spent";
    EXPECT_FLOAT_EQ(owner->GetExperienceBonus(), 125);
    // Node 0 stands at level 2 of 3, and a prerequisite counts only when it is complete.
    EXPECT_FALSE(owner->IsAvailableToUpgrade(1));
    record.AddPoint(first.cost);
    record.UpLevelMastery(0);
    record.AddPoint(second.cost);
    record.UpLevelMastery(1);
    // Seven points are spent by now, three times 2 on node 0 and 1 on node 1, and 9 - 7 = 2.
    EXPECT_EQ(owner->GetFreePoint(), 2);

    // The panel's reset: every spent point back, every node at 0, the entries kept.
    record.point = 0;
    // The levels are held apart from the spent points, so the reset needs both steps.
    record.ResetAllLevelMastery();
    EXPECT_EQ(owner->GetFreePoint(), 9);
    ASSERT_EQ(record.dictMasteryNode.size(), 2u);
    EXPECT_EQ(record.GetLevelMasteryNode(0), 0);
    EXPECT_EQ(record.GetLevelMasteryNode(1), 0);
    EXPECT_FLOAT_EQ(owner->GetExperienceBonus(), 100);
    EXPECT_TRUE(owner->IsAvailableToUpgrade(0));
    EXPECT_FALSE(owner->IsAvailableToUpgrade(1)) << "its prerequisite is no longer complete";
}

// ---------------------------------------------------------------- traits

TEST(TraitRoll, ThePriceIsThirtyLessFivePerCardDrawn) {
    struct Case {
        int locks;
        int price;
    };
    // Two locks leave three cards to draw, so the price is 30 - 3 * 5 = 15. With five locks the
    // formula still gives 30, but there is nothing to roll.
    for (const Case c : {Case{0, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, 30}}) {
        TraitSaveData record;
        for (int i = 0; i < 5; ++i) record.listTrait.push_back(Card(SynergyType::Fighter, i < c.locks));
        EXPECT_EQ(record.GetNumberRollTrait(), 5 - c.locks);
        EXPECT_EQ(record.GetPriceRollTrait(), c.price) << c.locks << " locks";
        record.point = c.price - 1;
        EXPECT_FALSE(record.IsCanRollTrait()) << c.locks << " locks, a point short";
        // With points to spare, the number of locks alone decides whether a roll is possible.
        record.point = 1000;
        EXPECT_EQ(record.IsCanRollTrait(), c.locks < 5) << c.locks << " locks";
    }
    // An empty list is priced like five unlocked cards: 30 - 5 * 5 = 5.
    TraitSaveData fresh;
    EXPECT_EQ(fresh.GetPriceRollTrait(), 5) << "before the first roll";
    fresh.point = 5;
    EXPECT_TRUE(fresh.IsCanRollTrait());
}

TEST(TraitRoll, NewCardsTakeTheUnlockedPlacesInDrawOrder) {
    TraitSaveData record;
    const std::vector<std::shared_ptr<TraitSave>> first = {
        Card(SynergyType::Fighter), Card(SynergyType::Bomber), Card(SynergyType::Fighter),
        Card(SynergyType::Transport), Card(SynergyType::Fighter)};
    record.SaveNewTrait(first);
    // The vectors hold shared pointers, so equality means the very same card objects in the same
    // places.
    EXPECT_EQ(record.listTrait, first) << "the first roll fills the places in order";
    EXPECT_EQ(record.GetLevelSynergy(SynergyType::Fighter), 3);

    // Locking places 1 and 3 leaves 0, 2 and 4 open for the three drawn cards.
    record.listTrait[1]->isLock = true;
    record.listTrait[3]->isLock = true;
    const std::vector<std::shared_ptr<TraitSave>> drawn = {Card(SynergyType::Helicopter),
                                                           Card(SynergyType::Reconnaissance),
                                                           Card(SynergyType::Helicopter)};
    record.SaveNewTrait(drawn);
    EXPECT_EQ(record.listTrait,
              (std::vector<std::shared_ptr<TraitSave>>{drawn[0], first[1], drawn[1], first[3], drawn[2]}));
    // The three Fighter cards stood in the open places, so their family count falls from 3 to 0.
    EXPECT_EQ(record.GetLevelSynergy(SynergyType::Fighter), 0);
    EXPECT_EQ(record.GetLevelSynergy(SynergyType::Helicopter), 2);
}

TEST(TraitRoll, RanksComeByWeightAndTheSeedRepeatsTheDraw) {
    engine::World world;
    LogCapture log(world);
    const auto table = Table();
    RandomPro random(7);
    const auto cards = table->GetListTrait(4000, random);
    ASSERT_EQ(cards.size(), 4000u);
    int counts[3] = {};
    for (const auto& card : cards) {
        // The rank value serves as an index, which relies on SSS, SS and S having the values 0, 1
        // and 2. The assertion stops the test before a larger value could write past the array.
        const int rank = static_cast<int>(card->rank);
        ASSERT_LT(rank, 3);
        ++counts[rank];
        // The option belongs to the card's own rank row, and nothing is locked.
        const TraitBonus* option = table->GetTraitBonus(card->rank, card->type);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(card->bonus, option->bonus);
        EXPECT_FALSE(card->isLock);
        EXPECT_TRUE(card->synergy == SynergyType::Fighter || card->synergy == SynergyType::Bomber);
    }
    // Over 4000 draws the share of S has a standard deviation of about 0.007, so the tolerance is
    // a little under three of them. The fixed seed keeps the result the same from run to run.
    EXPECT_NEAR(counts[0] / 4000.0, 0.1, 0.02);
    EXPECT_NEAR(counts[1] / 4000.0, 0.2, 0.02);
    EXPECT_NEAR(counts[2] / 4000.0, 0.7, 0.02);

    // Five cards from the same seed must match the first five of the 4000, so the length of the
    // list may not influence the draws for a card.
    RandomPro again(7);
    const auto repeated = table->GetListTrait(5, again);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(repeated[i]->rank, cards[i]->rank);
        EXPECT_EQ(repeated[i]->type, cards[i]->type);
        EXPECT_EQ(repeated[i]->synergy, cards[i]->synergy);
    }

    TraitConfig empty;
    EXPECT_TRUE(empty.GetListTrait(5).empty());
    EXPECT_EQ(log.Count(engine::LogKind::Warning, "no trait card is drawn"), 1);
}

TEST_F(ProgressionScene, ARollSpendsAndDrawsInOneStepOrDoesNothing) {
    // The controller takes no table argument here, so the table has to be in the config before the
    // scene loads.
    scene.config->dataConfig->traitConfig = Table();
    TraitController* owner = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        owner = root->AddChild("Trait")->AddComponent<TraitController>();
    });
    TraitSaveData& record = *owner->traitSaveData;
    record.point = 4;
    EXPECT_FALSE(owner->RollTrait());
    EXPECT_TRUE(record.listTrait.empty());

    record.point = 40;
    // Loading may already have recorded events, so the comparison below starts after this count.
    const size_t before = scene.recorder->events.size();
    ASSERT_TRUE(owner->RollTrait());
    ASSERT_EQ(record.listTrait.size(), 5u);
    EXPECT_EQ(record.point, BigInteger(35));
    const std::vector<std::string> names = scene.recorder->Names();
    // The whole tail is compared, so an extra, missing or reordered event fails the test.
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
              (std::vector<std::string>{std::string(EventName::CURRENCY_CHANGE), std::string(EventName::GAMEPLAY_UP_STATS),
                                        std::string(EventName::GAMEPLAY_UPDATE_FLEET),
                                        std::string(EventName::GAMEPLAY_UPDATE_AIRCRAFT)}));

    for (int i : {0, 2, 4}) record.listTrait[static_cast<size_t>(i)]->isLock = true;
    // The copied vector shares its card pointers with the record, so a changed pointer means a new
    // card. Two cards are drawn for 30 - 2 * 5 = 20, and 35 - 20 = 15 points remain.
    const auto kept = record.listTrait;
    ASSERT_TRUE(owner->RollTrait());
    EXPECT_EQ(record.point, BigInteger(15)) << "three locks cost 20";
    for (int i : {0, 2, 4}) EXPECT_EQ(record.listTrait[static_cast<size_t>(i)], kept[static_cast<size_t>(i)]);
    for (int i : {1, 3}) EXPECT_NE(record.listTrait[static_cast<size_t>(i)], kept[static_cast<size_t>(i)]);

    for (auto& card : record.listTrait) card->isLock = true;
    // The price with five locks is 30, so 100 points would cover it and the refusal comes from the
    // locks.
    record.point = 100;
    EXPECT_FALSE(owner->RollTrait()) << "nothing left to draw";
    EXPECT_EQ(record.point, BigInteger(100));
}
