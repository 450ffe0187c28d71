/*
 * Covers the rules around tap ammunition: table look-ups, summoning, equipping, fusing, badges and
 * saving. Apart from the table test, the tests call TapController or raise an event, then read the
 * outcome from the save record, the neighbouring burst component and counted events. Items are
 * shared pointers, so a test and the record hold the same object and a change made through one
 * shows in the other. The config must be in place before the scene loads, and the record is
 * fetched after the first step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/World.h"
#include "modes/AmmunitionBurst.h"
#include "modes/TapController.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/IAmmunitionMultiply.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupSummonAmmunition.h"

using namespace Drovik;
using Item = std::shared_ptr<AmmunitionItem>;

namespace {

/// A tap-factor contributor answering a fixed percent.
struct FixedTapFactor : _BaseBehaviour, IAmmunitionMultiply {
    // Added on top of 100: 50 means 150 percent, and the default 0 leaves the tap damage
    // unchanged.
    float percent = 0;
    float GetAmmunitionDamge() const override { return percent; }
};

// The item belongs to no record yet; Own below adds it to one.
Item MakeItem(Grade grade, AmmunitionType type = AmmunitionType::FireBolt, std::vector<AmmunitionAttribute> stats = {}) {
    auto item = std::make_shared<AmmunitionItem>();
    item->grade = grade;
    item->type = type;
    item->attributes = std::move(stats);
    return item;
}

std::shared_ptr<TapDamgeConfig> MakeTable() {
    auto table = std::make_shared<TapDamgeConfig>();
    // Uncommon has no row on purpose of the look-up rule: a grade without a row takes the count of
    // the nearest lower one.
    table->subStatCount = {{Grade::Common, 1}, {Grade::Rare, 2}, {Grade::Epic, 3}};
    RarityRateData level1;
    level1.level = 1;
    level1.exp = 10;
    // The seven weights follow the grades from Common upwards. Putting all the weight on one slot
    // makes a random roll predictable, so tests can name the grade they expect.
    level1.rate = {1, 0, 0, 0, 0, 0, 0};
    // A copy of level 1, so each field that differs must be overwritten below.
    RarityRateData level2 = level1;
    level2.level = 2;
    level2.exp = 20;
    level2.rate = {0, 0, 0, 1, 0, 0, 0};  // Epic only
    table->rates = {level1, level2};
    for (int32_t type = 1; type <= 8; ++type) {
        // No per-grade stats are filled in, because no test of this fixture fires a burst.
        BurstData burst;
        burst.type = static_cast<AmmunitionType>(type);
        burst.dmgMultiply = 1.234f;
        burst.energyGain = 10;
        burst.burstMultiply = 2;
        table->burstDatas.push_back(burst);
        AmmunitionDisplay display;
        display.type = burst.type;
        // The type's number is part of the name, so the bullet shows which row an equip picked:
        // FireBolt, type 1, gives Bullet/Element1.
        display.bulletPrefab = "Bullet/Element" + std::to_string(type);
        table->displays.push_back(display);
    }
    return table;
}

/// The stat owners with a tap attack of 1000, the ammunition table and a burst beside the tap
/// controller.
class Ammunition : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Load, so that the stat owners find the table when they start.
        scene.config = statscene::MakeConfig(1000, 0);
        scene.config->tapDamgeConfig = MakeTable();
        scene.Load(world, [this](statscene::StatScene& s) {
            factor = s.TapNode()->AddComponent<FixedTapFactor>();
            burst = s.TapNode()->AddComponent<AmmunitionBurst>();
            // The plain bullet the tap returns to when nothing is equipped. It is set before the
            // first step, after which m_TapBullet holds it.
            s.tap->tabBullet = "Bullet/Tap";
            recorder = s.TapNode()->AddChild("Recorder")->AddComponent<EventRecorder>();
        });
        world.Step(1.0 / 60);
        // Taken after the step, so these are the objects the started scene works with.
        tap = scene.tap;
        record = tap->TapDamgeSaveData;
    }

    // Owned but not equipped. The returned pointer is the record's own item, so a test can still
    // change its level or attributes.
    Item Own(Grade grade, AmmunitionType type = AmmunitionType::FireBolt) {
        Item item = MakeItem(grade, type);
        record->AddAmmunition(item);
        return item;
    }

    // Declared before logs, which needs it for construction, and before scene. Members are
    // destroyed in reverse order, so the world outlives both.
    engine::World world;
    LogCapture logs{world};
    statscene::StatScene scene;
    FixedTapFactor* factor = nullptr;
    AmmunitionBurst* burst = nullptr;
    EventRecorder* recorder = nullptr;
    TapController* tap = nullptr;
    std::shared_ptr<TapDamgeSaveData> record;
};

}  // namespace

TEST(AmmunitionTable, LookUpsFallBackToTheirLastRows) {
    TapDamgeConfig table;
    table.subStatCount = {{Grade::Common, 1}, {Grade::Rare, 2}, {Grade::Legendary, 3}};
    // Missing grades step down to the nearest row below: Uncommon takes Common's 1, Epic takes
    // Rare's 2 and Exotic takes Legendary's 3.
    EXPECT_EQ(table.GetSubStatCount(Grade::Uncommon), 1);
    EXPECT_EQ(table.GetSubStatCount(Grade::Epic), 2);
    EXPECT_EQ(table.GetSubStatCount(Grade::Exotic), 3);

    AmmunitionData rare;
    rare.grade = Grade::Rare;
    rare.levels = {{1, 10, "5", "2"}, {2, 12, "6", "3"}};
    table.Datas = {rare};
    EXPECT_EQ(table.GetAmmunitionMaxLevel(Grade::Rare), 2);
    EXPECT_EQ(table.GetAmmunitionEquipData(Grade::Rare, 1)->cost, 10);
    EXPECT_EQ(table.GetAmmunitionEquipData(Grade::Rare, 9)->level, 2) << "past the grade's rows: its last row";
    // Only the level falls back. A grade without rows gives null, so callers have to check the
    // result before reading a cost.
    EXPECT_EQ(table.GetAmmunitionEquipData(Grade::Epic, 1), nullptr);

    RarityRateData one;
    one.level = 1;
    one.exp = 10;
    RarityRateData two = one;
    two.level = 2;
    two.exp = 25;
    table.rates = {one, two};
    EXPECT_EQ(table.GetSummonExp(1), 10);
    EXPECT_EQ(table.GetSummonExp(7), 25) << "a summon level past the table reads the last row";

    BurstData burst;
    burst.stats = {{Grade::Common, 1, 100}, {Grade::Rare, 3, 150}, {Grade::Exotic, 7, 300}};
    EXPECT_EQ(burst.GetBurstStat(Grade::Rare)->statEffect, 3);
    // Unlike the sub-stat count, a missing grade here does not borrow a lower row: Epic gives null
    // although Rare is present.
    EXPECT_EQ(burst.GetBurstStat(Grade::Epic), nullptr);
    EXPECT_EQ(burst.GetBurstStat(static_cast<Grade>(31))->aoe, 300) << "a grade above 30 takes the last row";
}

TEST_F(Ammunition, ANewRecordStartsEmptyWithABlankEquippedItem) {
    EXPECT_EQ(record->AmmunitionSummonLevel, 1);
    EXPECT_EQ(record->currentAmmunitionSummonExp, 0);
    EXPECT_EQ(record->bullet, BigInteger(0));
    EXPECT_EQ(record->ammunitionGem, BigInteger(0));
    EXPECT_EQ(record->dailyAdsSummon, 1);
    EXPECT_TRUE(record->AmmunitionOwned.empty());
    // With nothing equipped the record still returns an item, one of type None. Code tests the
    // type and not the pointer.
    EXPECT_EQ(record->AmmunitionEquipped()->type, AmmunitionType::None);
    EXPECT_EQ(tap->m_TapBullet, "Bullet/Tap");
    EXPECT_EQ(burst->type, AmmunitionType::None);
}

TEST_F(Ammunition, SummonExperienceTakesAtMostOneLevelACall) {
    // What is left after a level carries over: 5 + 12 - 10 = 7.
    record->currentAmmunitionSummonExp = 5;
    tap->AddExp(12);  // 10 needed at level 1
    EXPECT_EQ(record->AmmunitionSummonLevel, 2);
    EXPECT_FLOAT_EQ(record->currentAmmunitionSummonExp, 7);
    tap->AddExp(40);  // 20 needed at level 2; the 47 would cover two more
    EXPECT_EQ(record->AmmunitionSummonLevel, 3);
    // 7 + 40 - 20 = 27. The rest stays banked although it exceeds the last row's 20, and waits for
    // another call.
    EXPECT_FLOAT_EQ(record->currentAmmunitionSummonExp, 27);
}

TEST_F(Ammunition, ASummonRollsGradesByTheSummonLevelsOddsAndKeepsTheItems) {
    // Level 1 can only roll Common, which carries one attribute. The element stays random, so the
    // loop checks only that there is one.
    auto commons = tap->GetRandomAmmunitionItems(4);
    ASSERT_EQ(commons.size(), 4u);
    for (const Item& item : commons) {
        EXPECT_EQ(item->grade, Grade::Common);
        EXPECT_EQ(item->level, 1);
        EXPECT_NE(item->type, AmmunitionType::None);
        EXPECT_EQ(item->attributes.size(), 1u);
    }
    record->AmmunitionSummonLevel = 9;  // past the table: the last row, Epic only
    auto epics = tap->GetRandomAmmunitionItems(3);
    for (const Item& item : epics) {
        EXPECT_EQ(item->grade, Grade::Epic);
        EXPECT_EQ(item->attributes.size(), 3u);
    }
    EXPECT_EQ(record->AmmunitionOwned.size(), 7u);
    EXPECT_EQ(record->AmmunitionOwned[4], epics[0]) << "in draw order, after the earlier ones";
    EXPECT_FALSE(tap->isMaxAmmunitionInventory());
    // 4 + 3 + 143 = 150 items, at which the inventory counts as full. The returned list is not
    // needed, since the items are already in the record.
    tap->GetRandomAmmunitionItems(143);
    EXPECT_TRUE(tap->isMaxAmmunitionInventory());
}

TEST_F(Ammunition, TheSummonEventShowsTheItemsAddsExperienceAndRefreshesThePanel) {
    engine::Node* uiNode = world.CreateNode("UI");
    auto* ui = uiNode->AddComponent<UIGroup>();
    ui->LocateGroup();
    auto* popup = uiNode->AddChild("Popup")->AddComponent<PopupSummonAmmunition>();
    auto* shop = uiNode->AddChild("Shop")->AddComponent<ScreenShop>();
    auto* panel = shop->node()->AddChild("Summon")->AddComponent<ScreenPanelSummon>();
    // The popup and the shop are put in the pool before the event is raised, so that its handling
    // can reach them.
    Pool::Set(popup);
    Pool::Set(shop);
    shop->screenPanelSummon = panel;

    // The 11 is the number of items to draw. Each is worth one experience: 11 - 10 needed at level
    // 1 leaves level 2 with 1.
    EventController::RaiseEvent(EventName::SUMMON_AMMUNITION, EventParam(nullptr, 11));
    EXPECT_EQ(popup->items.size(), 11u);
    EXPECT_EQ(record->AmmunitionOwned.size(), 11u);
    EXPECT_EQ(record->AmmunitionSummonLevel, 2);
    EXPECT_FLOAT_EQ(record->currentAmmunitionSummonExp, 1);
    // One refresh for the whole summon, not one for each item.
    EXPECT_EQ(panel->refreshCount, 1);
}

TEST_F(Ammunition, TheTapDamageTakesTheFactorAndTheEquippedElement) {
    factor->percent = 50;  // factor 150 %
    EXPECT_EQ(tap->GetAmmunitionDamge(), BigInteger(1500)) << "nothing equipped";
    // Equipping updates damge at once, with no step between. 1500 x 123 / 100 = 1845; an unrounded
    // 1.234 would give 1851.
    tap->EquipAmmunition(Own(Grade::Rare));
    // 1000 × 150 / 100, then × whole(1.234 × 100) / 100.
    EXPECT_EQ(tap->damge, BigInteger(1845));
    EXPECT_EQ(tap->m_TapBullet, "Bullet/Element1");
    EXPECT_EQ(burst->type, AmmunitionType::FireBolt);
    // A preview leaves the next tap's damage alone.
    EXPECT_EQ(tap->GetAmmunitionDamge(AmmunitionType::None), BigInteger(1500));
    EXPECT_EQ(tap->damge, BigInteger(1845));
}

// The mark is a flag on each item, so equipping has to clear the previous one as well as set the
// new one. The loop goes over all owned items to prove that exactly one remains.
TEST_F(Ammunition, EquippingMovesTheOneMarkAndRaisesTheStatEvent) {
    Item first = Own(Grade::Rare);
    Item second = Own(Grade::Epic, AmmunitionType::WaterGun);
    tap->EquipAmmunition(first);
    tap->EquipAmmunition(second);
    int32_t marked = 0;
    for (const Item& item : record->AmmunitionOwned) marked += item->isEquip ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(record->IsEquip(second));
    EXPECT_FALSE(record->IsEquip(first));
    EXPECT_EQ(burst->type, AmmunitionType::WaterGun);
    // One event for each equip; the two unequips below bring the count to 4.
    EXPECT_EQ(recorder->Count(EventName::GAMEPLAY_UP_STATS), 2);

    tap->UnEquipAmmunition();
    EXPECT_FALSE(second->isEquip);
    EXPECT_EQ(tap->m_TapBullet, "Bullet/Tap");
    EXPECT_EQ(burst->type, AmmunitionType::None);
    tap->UnEquipAmmunition();  // nothing equipped: the event all the same
    EXPECT_EQ(recorder->Count(EventName::GAMEPLAY_UP_STATS), 4);
}

TEST_F(Ammunition, AFuseRaisesTheOriginAGradeAndConsumesTheOtherTwo) {
    Item origin = Own(Grade::Rare, AmmunitionType::IceShard);
    origin->level = 4;
    origin->attributes = {AmmunitionAttribute::Atk, AmmunitionAttribute::Hp};
    Item second = Own(Grade::Rare);
    Item third = Own(Grade::Rare);
    // The equipped item is one of the two to be consumed, so the fuse also has to undo the equip.
    tap->EquipAmmunition(third);

    // The origin is changed in place and returned as the same object, keeping its element, level
    // and existing attributes.
    EXPECT_EQ(tap->FuseAmmunition(origin, second, third), origin);
    EXPECT_EQ(origin->grade, Grade::Epic);
    EXPECT_EQ(origin->type, AmmunitionType::IceShard);
    EXPECT_EQ(origin->level, 4);
    // Rare has two attributes and Epic three, so one is appended. It is random, hence only the
    // first two are compared by value.
    ASSERT_EQ(origin->attributes.size(), 3u);
    EXPECT_EQ(origin->attributes[0], AmmunitionAttribute::Atk);
    EXPECT_EQ(origin->attributes[1], AmmunitionAttribute::Hp);
    ASSERT_EQ(record->AmmunitionOwned.size(), 1u);
    // The consumed item was the equipped one: the tap goes plain.
    EXPECT_EQ(record->AmmunitionEquipped()->type, AmmunitionType::None);
    EXPECT_EQ(tap->m_TapBullet, "Bullet/Tap");
    EXPECT_EQ(burst->type, AmmunitionType::None);
}

TEST_F(Ammunition, AnExoticOriginHasNoNextGradeAndIsLeftAsItIs) {
    Item origin = Own(Grade::Exotic);
    Item second = Own(Grade::Exotic);
    Item third = Own(Grade::Exotic);
    // The origin comes back on a refusal too, so the return value does not tell success from
    // failure. The unchanged grade, the three remaining items and the warning do.
    EXPECT_EQ(tap->FuseAmmunition(origin, second, third), origin);
    EXPECT_EQ(origin->grade, Grade::Exotic);
    EXPECT_EQ(record->AmmunitionOwned.size(), 3u);
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "no next grade"), 1);
}

TEST_F(Ammunition, TheBadgesAskForAFuseAndForABetterItem) {
    // Six items in all, but no three of one grade, so the total alone must not trigger the badge.
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Mythic}) {
        Own(grade);
        Own(grade);
    }
    EXPECT_FALSE(tap->IsNotiFuse()) << "two of each grade";
    Own(Grade::Common);
    EXPECT_TRUE(tap->IsNotiFuse());

    record->AmmunitionOwned.clear();
    EXPECT_FALSE(tap->IsNotiNewAmmunition()) << "nothing owned";
    Item legendary = Own(Grade::Legendary);
    EXPECT_TRUE(tap->IsNotiNewAmmunition()) << "owned, nothing equipped";
    tap->EquipAmmunition(legendary);
    Own(Grade::Exotic);
    // Exotic ranks above the equipped Legendary and is still left out; the Mythic added next is
    // what lights the badge.
    EXPECT_FALSE(tap->IsNotiNewAmmunition()) << "an Exotic never counts as better";
    Own(Grade::Mythic);
    EXPECT_TRUE(tap->IsNotiNewAmmunition());
    // The Mythic is still owned here, so the badge goes out because of what is equipped and not
    // for lack of other items.
    tap->EquipAmmunition(Own(Grade::Exotic));
    EXPECT_FALSE(tap->IsNotiNewAmmunition()) << "nothing beats an equipped Exotic";
}

TEST_F(Ammunition, ASavedRecordKeepsItsItemsAndTheEquippedOne) {
    Item item = Own(Grade::Epic, AmmunitionType::PlasmaRay);
    // The same attribute twice is valid, and both entries have to survive the save.
    item->attributes = {AmmunitionAttribute::Atk, AmmunitionAttribute::Atk};
    tap->EquipAmmunition(item);
    // Setting up the item may already have raised currency events, so the check counts from here.
    const int currencyEvents = recorder->Count(EventName::CURRENCY_CHANGE);
    record->AddGem(BigInteger(30));
    record->AddBullet(-5);
    nlohmann::ordered_json text = *record;
    // Reading builds separate objects, so the equipped item is compared by its contents and not by
    // pointer.
    auto read = text.get<TapDamgeSaveData>();
    ASSERT_EQ(read.AmmunitionOwned.size(), 1u);
    EXPECT_EQ(read.AmmunitionEquipped()->type, AmmunitionType::PlasmaRay);
    EXPECT_EQ(read.AmmunitionEquipped()->attributes.size(), 2u);
    EXPECT_EQ(read.ammunitionGem, BigInteger(30));
    EXPECT_EQ(read.bullet, BigInteger(0)) << "an amount below none reads back as none";
    // The two amount changes raise one currency event between them, and writing and reading the
    // record add none.
    EXPECT_EQ(recorder->Count(EventName::CURRENCY_CHANGE), currencyEvents + 1);
}
