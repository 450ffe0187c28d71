/*
 * Tests the contributors to the player's stats one at a time, each against small tables written in
 * the test. Tables are mostly handed to the scene config before Load, owned items and levels are
 * written into the save objects, and the contributors are then built directly and asked for their
 * answers. Multiplying contributors answer 100 plus their bonuses, while summing ones answer plain
 * points from 0. The boss bonus stands apart, since its neutral value is 100 for some classes and
 * 0 for others. Where data is missing, the tests expect no bonus and a single warning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Pool.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/blessing/BlessingConfig.h"
#include "features/equipment/GearConfig.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "features/research/ResearchConfig.h"
#include "features/research/ResearchSaveData.h"
#include "features/traits/TraitConfig.h"
#include "features/traits/TraitSaveData.h"
#include "modes/AmmunitionItem.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/AccessoriesMultiply.h"
#include "state/AircraftMultiply.h"
#include "state/AmmunitionMultiplicative.h"
#include "state/AmmunitionSum.h"
#include "state/BattleSaveData.h"
#include "state/BlessingMultiply.h"
#include "state/GearMultiply.h"
#include "state/LevelMultiply.h"
#include "state/LevelSum.h"
#include "state/MasteryMultiply.h"
#include "state/MasterySum.h"
#include "state/MergeShipMultiply.h"
#include "state/ResearchMultiply.h"
#include "state/SynergyMultiply.h"
#include "state/SynergySum.h"
#include "state/TraitMultiply.h"
#include "state/TraitSum.h"
#include "state/VipsAdsMultiply.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"

using namespace Drovik;
using namespace statscene;
using engine::World;

namespace {

// Goes through decimal text, and a double holds whole numbers exactly up to 2^53, far above the
// values tested here. The two overloads let big-number and float answers share one table.
double Num(const BigInteger& value) { return std::stod(value.ToString()); }
double Num(float value) { return value; }

/// One answer of one contributor and what it must be.
struct Answer {
    const char* name;
    // Kept as a function so that the question is asked when the row's turn comes, not when the
    // table is built. Some rows change the save data first and depend on this.
    std::function<double()> value;
    double expected;
};

// Runs the rows in list order, so a row that changes state affects the rows after it. The
// tolerance absorbs float error but is far too small to hide a fraction that should have been cut.
void ExpectAnswers(const std::vector<Answer>& answers) {
    for (const Answer& a : answers) EXPECT_NEAR(a.value(), a.expected, 1e-4) << a.name;
}

/// Every factor operation of `f`, by name.
std::vector<std::pair<const char*, double>> Factors(const IMultiplicative& f) {
    // The boss bonus is left out because its neutral value differs by class, so the comparison
    // with 100 in Served would be wrong for it.
    return {{"atk", Num(f.GetAtkMultiplyValue())},
            {"hp", Num(f.GetHpMultiplyValue())},
            {"income", Num(f.GetIncomeMultiplyValue())},
            {"speed", Num(f.GetAttackSpeedMultiplyValue())},
            {"recovery", Num(f.GetHpRecoveryMultiplyValue())},
            {"critDmg", Num(f.GetCritDmgMultiplyValue())},
            {"skill", Num(f.GetSkillDamageMultiplyValue())}};
}

/// The factors of `f` that are not neutral, as "name=value".
std::vector<std::string> Served(const IMultiplicative& f) {
    std::vector<std::string> out;
    for (auto& [name, value] : Factors(f))
        if (value != 100) out.push_back(std::string(name) + "=" + std::to_string(value));
    return out;
}

std::shared_ptr<TraitSave> Card(TraitType type, int32_t bonus, SynergyType synergy, bool locked = false) {
    auto card = std::make_shared<TraitSave>();
    card->type = type;
    card->bonus = bonus;
    card->synergy = synergy;
    card->isLock = locked;
    return card;
}

// Each threshold is a pair of card count and bonus, so {2, 10} means that two cards of the family
// give 10.
SynergyData Family(SynergyType type, std::vector<std::pair<int32_t, int32_t>> thresholds) {
    SynergyData family;
    family.type = type;
    for (auto& [count, bonus] : thresholds) {
        SynergyBonus row;
        row.count = count;
        row.bonus = bonus;
        family.listSynergy.push_back(row);
    }
    return family;
}

// Builds a table row for several row types. The requires checks depend on the template type, so a
// field that the type lacks drops its assignment instead of breaking the build. The second text is
// copied, not moved, because a type with both fields would need it twice.
template <class Row>
Row Level(int32_t level, std::string owned, std::string other = "") {
    Row row;
    row.level = level;
    row.ownedEffect = std::move(owned);
    if constexpr (requires { row.equippedEffect; }) row.equippedEffect = other;
    if constexpr (requires { row.ownedEffect_1; }) row.ownedEffect_1 = other;
    return row;
}

}  // namespace

// ---------------------------------------------------------------- nothing owned

TEST(PlayerContributors, AreNeutralWithNothingOwnedAndForEveryOperationTheyDoNotServe) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    scene.Load(world);
    // LevelMultiply and LevelSum read the ships listed here, so the dictionary is emptied to make
    // "nothing owned" true whatever Load left in it.
    _BaseBehaviour::BattleData()->dictPlayerShip.clear();

    struct Factor {
        const char* name;
        std::shared_ptr<IMultiplicative> contributor;
        // Expected boss answer with nothing owned, either 100 or 0 depending on the class.
        int boss;
    };
    const std::vector<Factor> factors = {
        {"LevelMultiply", std::make_shared<LevelMultiply>(), 100},
        {"ResearchMultiply", std::make_shared<ResearchMultiply>(), 100},
        {"MasteryMultiply", std::make_shared<MasteryMultiply>(), 0},
        {"TraitMultiply", std::make_shared<TraitMultiply>(), 0},
        {"SynergyMultiply", std::make_shared<SynergyMultiply>(), 0},
        {"AccessoriesMultiply", std::make_shared<AccessoriesMultiply>(), 100},
        {"GearMultiply", std::make_shared<GearMultiply>(), 0},
        {"AircraftMultiply", std::make_shared<AircraftMultiply>(), 0},
        {"MergeShipMultiply", std::make_shared<MergeShipMultiply>(), 0},
        {"BlessingMultiply", std::make_shared<BlessingMultiply>(), 0},
        {"VipsAdsMultiply", std::make_shared<VipsAdsMultiply>(), 0},
        {"AmmunitionMultiplicative", std::make_shared<AmmunitionMultiplicative>(), 0},
    };
    for (const Factor& f : factors) {
        EXPECT_TRUE(Served(*f.contributor).empty()) << f.name << ": " << testing::PrintToString(Served(*f.contributor));
        EXPECT_EQ(f.contributor->GetBonusDamgeAgainistBoss(), f.boss) << f.name;
        // The answer has to equal the class's own neutral value, so taking one from the other
        // leaves zero for both conventions.
        EXPECT_EQ(f.contributor->NeutralBonusDamgeAgainistBoss(), f.boss) << f.name << " adds nothing to the boss bonus";
    }
    const std::vector<std::pair<const char*, std::shared_ptr<ISummative>>> points = {
        {"LevelSum", std::make_shared<LevelSum>()},   {"MasterySum", std::make_shared<MasterySum>()},
        {"TraitSum", std::make_shared<TraitSum>()},   {"SynergySum", std::make_shared<SynergySum>()},
        {"AmmunitionSum", std::make_shared<AmmunitionSum>()},
    };
    // Points start from 0, so unlike the factors above a neutral answer here is 0.
    for (const auto& [name, p] : points) {
        EXPECT_EQ(p->GetDodge(), 0) << name;
        EXPECT_EQ(p->GetCritRate(), 0) << name;
        EXPECT_EQ(p->GetCritDamage(), 0) << name;
    }
}

// ---------------------------------------------------------------- progression

TEST(PlayerContributors, ShipTalentsCountFromTheirLevelAndCutAttackAndHpAmounts) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    auto talent = [](int32_t level, ShipTalent kind, float amount) {
        PlayerShipTalentData row;
        row.level = level;
        row.talent = kind;
        row.amount = amount;
        return row;
    };
    PlayerShipData first;
    first.id = 1;
    // Ship 1 will stand at level 10, which reaches the attack talent because a talent counts from
    // its own level on. The gold and critical damage talents lie further down and count too.
    first.talents = {talent(10, ShipTalent::Atk, 12.5f), talent(11, ShipTalent::Hp, 30),
                     talent(5, ShipTalent::Gold, 12.5f), talent(1, ShipTalent::CritDamge, 7.5f)};
    PlayerShipData second;
    second.id = 2;
    // Both amounts carry a fraction to show the cut: 25.9 counts as 25 and 4.5 as 4.
    second.talents = {talent(3, ShipTalent::Atk, 25.9f), talent(3, ShipTalent::Hp, 4.5f)};
    scene.config->dataConfig->playerShipConfig->shipData = {first, second};
    scene.Load(world);
    auto& ships = _BaseBehaviour::BattleData()->dictPlayerShip;
    ships.clear();
    ships.insert_or_assign(1, std::make_shared<ShipExpData>(10, 0));  // one level short of its HP talent
    ships.insert_or_assign(2, std::make_shared<ShipExpData>(3, 0));
    ships.insert_or_assign(9, std::make_shared<ShipExpData>(50, 0));  // not in the table

    LevelMultiply level;
    LevelSum sum;
    // Attack amounts are cut one by one before they are added: 100 + 12 + 25 = 137, where cutting
    // the sum of 38.4 would give 138. Income and critical damage keep their fractions.
    ExpectAnswers({{"atk 12.5 and 25.9 cut", [&] { return Num(level.GetAtkMultiplyValue()); }, 137},
                   {"hp 4.5 cut, 30 not reached", [&] { return Num(level.GetHpMultiplyValue()); }, 104},
                   {"income as it is", [&] { return Num(level.GetIncomeMultiplyValue()); }, 112.5},
                   {"critical damage points", [&] { return Num(sum.GetCritDamage()); }, 7.5},
                   {"boss", [&] { return Num(level.GetBonusDamgeAgainistBoss()); }, 100}});
    // Two different contributors meet the unknown ship, so the report must be held back across
    // both and not just within one.
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "player ship 9"), 1) << "asked for four stats, told once";
}

TEST(PlayerContributors, ResearchCountsEachNodeAtItsFinishedLevel) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    auto research = std::make_shared<ResearchConfig>();
    // Builds a node from pairs of level and bonus. A row states the whole bonus at its level.
    auto node = [](int32_t id, ResearchType type, std::vector<std::pair<int32_t, int32_t>> rows) {
        ResearchNodeData data;
        data.id = id;
        data.type = type;
        for (auto& [level, bonus] : rows) {
            ResearchData row;
            row.level = level;
            row.bonus = bonus;
            data.researchDatas.push_back(row);
        }
        return data;
    };
    research->datas = {node(0, ResearchType::Atk, {{1, 5}, {2, 9}}), node(1, ResearchType::Atk, {{1, 3}}),
                       node(2, ResearchType::Hp, {{1, 7}}), node(3, ResearchType::Atk, {{1, 100}}),
                       node(4, ResearchType::Atk, {{1, 4}}), node(5, ResearchType::Gold, {{1, 50}})};
    scene.config->dataConfig->researchConfig = research;
    // The completed flag decides which level counts: the saved level when true, the one below it
    // when false.
    auto save = [](int32_t id, int32_t level, bool completed) {
        auto entry = std::make_shared<ResearchNodeSaveData>();
        entry->id = id;
        entry->level = level;
        entry->completed = completed;
        Pool::Get<ResearchSaveData>()->dictResearchSave.insert_or_assign(id, entry);
    };
    scene.Load(world);
    save(0, 2, true);   // research level 2
    // Counts the level 1 row, 3. Node 1 has no row for level 2, so reading the running level would
    // find nothing.
    save(1, 2, false);  // level 2 running: counts level 1
    save(2, 1, true);
    save(3, 1, false);  // the first level running: nothing yet
    // Level 3 has no row, so the node adds nothing; there is no falling back to the last row,
    // which would add 4.
    save(4, 3, true);   // past its rows
    save(5, 1, true);   // not a stat this contributor serves

    // Attack is 9 from node 0 and 3 from node 1, so 112. Node 0 does not add its level 1 row as
    // well, and node 3's 100 would stand out at once if a running first level counted.
    ResearchMultiply contributor;
    ExpectAnswers({{"atk", [&] { return Num(contributor.GetAtkMultiplyValue()); }, 112},
                   {"hp", [&] { return Num(contributor.GetHpMultiplyValue()); }, 107},
                   {"income", [&] { return Num(contributor.GetIncomeMultiplyValue()); }, 100}});
    // Asked again just for the warning count below; the value itself was compared above.
    contributor.GetAtkMultiplyValue();
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "node 4"), 1) << "asked twice, told once";
}

TEST(PlayerContributors, MasteryFactorsReadTheCappedOrGrowingRowAndItsDodgeTheExactOne) {
    World world;
    LogCapture logs(world);
    auto table = std::make_shared<MasteryConfig>();
    // The last argument of a node is its cap, and node 2 is made without one. Capped nodes stop at
    // the row of their cap, while node 2 grows past its single row.
    table->datas = {
        MasteryNode(1, MasteryType::AtkBonus, {{1, "1"}, {2, "2"}, {3, "4"}, {4, "7"}, {5, "10"}}, 5),
        MasteryNode(2, MasteryType::AtkBonus, {{1, "3"}}),
        MasteryNode(3, MasteryType::HpBonus, {{1, "4"}, {2, "6"}, {3, "8"}}, 3),
        MasteryNode(4, MasteryType::AtkSpdBonus, {{1, "2.5"}}, 5),
        MasteryNode(5, MasteryType::SilverBonus, {{1, "12.5"}}, 5),
        MasteryNode(6, MasteryType::HpRecoveryBonus, {{1, "30"}}, 5),  // never raised
        MasteryNode(7, MasteryType::EvasionBonus, {{1, "1.5"}, {2, "3"}}, 5),
        MasteryNode(8, MasteryType::EvasionBonus, {{1, "1"}, {5, "9"}}, 5),  // raised past its cap
    };
    Pool::Set(table);
    // Pairs of node id and level. Node 6 is left out so that its 30 must not reach the recovery
    // factor.
    for (auto [id, level] : std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {2, 4}, {3, 2}, {4, 1}, {5, 1}, {7, 2}, {8, 7}})
        RaiseMasteryNode(id, level);
    StatScene scene;
    scene.Load(world);

    // The two classes look rows up differently. The factor brings node 1 from level 7 down to its
    // cap, row 5, worth 10. The sum wants a row for the exact level, so node 8 at level 7 gives
    // nothing although its cap row holds 9.
    MasteryMultiply factor;
    MasterySum points;
    // Node 2 gains 2 for each level past the first: 3 + 2 × 3 = 9 at level 4. With node 1's 10 the
    // attack factor is 119.
    ExpectAnswers({{"atk: capped row 5, then 3 + 2 × 4 − 2", [&] { return Num(factor.GetAtkMultiplyValue()); }, 119},
                   {"hp", [&] { return Num(factor.GetHpMultiplyValue()); }, 106},
                   {"speed", [&] { return Num(factor.GetAttackSpeedMultiplyValue()); }, 102.5},
                   {"income", [&] { return Num(factor.GetIncomeMultiplyValue()); }, 112.5},
                   {"recovery", [&] { return Num(factor.GetHpRecoveryMultiplyValue()); }, 100},
                   {"boss", [&] { return Num(factor.GetBonusDamgeAgainistBoss()); }, 0},
                   {"dodge: level 7 has no row of its own", [&] { return Num(points.GetDodge()); }, 3}});
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "node 8"), 1);
}

TEST(PlayerContributors, TraitsCountEveryCardAndSynergiesTheirHighestReachedThreshold) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    auto traits = std::make_shared<TraitConfig>();
    // Each family feeds a different stat: fighters attack, helicopters HP, reconnaissance dodge
    // and transport recovery. Bomber would feed critical damage, but its row is missing.
    traits->synergyData = {Family(SynergyType::Fighter, {{2, 10}, {4, 20}}),
                           Family(SynergyType::Helicopter, {{3, 15}}),
                           Family(SynergyType::Reconnaissance, {{1, 5}}),
                           Family(SynergyType::Transport, {{1, 9}})};  // no Bomber family
    scene.config->dataConfig->traitConfig = traits;
    scene.Load(world);
    // The cards serve two readings at once: the trait classes add up the bonus by type, and the
    // synergy classes count cards by family. The first three therefore give attack and HP bonuses
    // and also make three fighters.
    Pool::Get<TraitSaveData>()->listTrait = {
        Card(TraitType::Atk, 10, SynergyType::Fighter),
        Card(TraitType::Atk, 5, SynergyType::Fighter, true),
        Card(TraitType::MaxHp, 8, SynergyType::Fighter),
        Card(TraitType::CritChance, 4, SynergyType::Reconnaissance),
        Card(TraitType::CritDmg, 6, SynergyType::Bomber),
        Card(TraitType::WeaponDmg, 12, SynergyType::Helicopter),
        Card(TraitType::AtkSpd, 3, SynergyType::Helicopter),
        Card(TraitType::SilverAcquisition, 7, SynergyType::Transport),
    };

    TraitMultiply trait;
    TraitSum traitPoints;
    SynergyMultiply synergy;
    SynergySum synergyPoints;
    // Compares pointers, so the contributor must hand back the very table in the scene config, not
    // a copy.
    EXPECT_EQ(trait.config(), traits);
    // Synergy takes the highest threshold that the count reaches. Three fighters pass 2 but not 4,
    // so they give 10; two helicopters fall short of 3 and leave the factor at 100.
    ExpectAnswers({{"trait atk, the locked card too", [&] { return Num(trait.GetAtkMultiplyValue()); }, 115},
                   {"trait hp", [&] { return Num(trait.GetHpMultiplyValue()); }, 108},
                   {"trait skill", [&] { return Num(trait.GetSkillDamageMultiplyValue()); }, 112},
                   {"trait speed", [&] { return Num(trait.GetAttackSpeedMultiplyValue()); }, 103},
                   {"trait income", [&] { return Num(trait.GetIncomeMultiplyValue()); }, 107},
                   {"trait crit rate", [&] { return Num(traitPoints.GetCritRate()); }, 4},
                   {"trait crit damage", [&] { return Num(traitPoints.GetCritDamage()); }, 6},
                   {"three fighters reach the count-2 row", [&] { return Num(synergy.GetAtkMultiplyValue()); }, 110},
                   {"two helicopters reach none", [&] { return Num(synergy.GetHpMultiplyValue()); }, 100},
                   {"one transport", [&] { return Num(synergy.GetHpRecoveryMultiplyValue()); }, 109},
                   {"one reconnaissance", [&] { return Num(synergyPoints.GetDodge()); }, 5},
                   {"bomber family missing", [&] { return Num(synergyPoints.GetCritDamage()); }, 0},
                   {"synergy boss", [&] { return Num(synergy.GetBonusDamgeAgainistBoss()); }, 0}});
    // The lone bomber card meets no family when critical damage is asked for, which gives 0 points
    // and this one warning.
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "synergy family"), 1);
}

// ---------------------------------------------------------------- items and bonuses

TEST(PlayerContributors, AccessoriesGearAndAircraftAddTheirOwnedAndEquippedEffects) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    auto accessories = std::make_shared<AccessoriesConfig>();
    AccessoriesData shield;
    shield.id = 0;
    // The first text is the attack effect and the second the HP effect, as the expected 117 and
    // 107 show.
    shield.levels = {Level<AccessoriesUpgradeData>(1, "5", "2"), Level<AccessoriesUpgradeData>(2, "7", "3")};
    AccessoriesData hat;
    hat.id = 1;
    // Written with a space and a percent sign, which the parser must accept and still read as 10.
    // The gun's "8%" below tests the form without the space.
    hat.levels = {Level<AccessoriesUpgradeData>(1, "10 %", "4")};
    accessories->accessories = {shield, hat};
    scene.config->dataConfig->accessoriesConfig = accessories;

    auto gear = std::make_shared<GearConfig>();
    GearData gun;
    gun.id = 0;
    gun.levels = {Level<GearUpgradeData>(1, "1", "5"), Level<GearUpgradeData>(2, "2", "8%")};
    GearData cannon;
    cannon.id = 1;
    cannon.levels = {Level<GearUpgradeData>(1, "3", "20")};
    GearData plate;
    // Shares id 0 with the gun. Weapons and armours are separate lists, so the same id must not
    // mix them up.
    plate.id = 0;
    plate.levels = {Level<GearUpgradeData>(1, "4", "6")};
    gear->weapons = {gun, cannon};
    gear->armors = {plate};
    scene.config->dataConfig->gearConfig = gear;

    auto aircraft = std::make_shared<AircraftConfig>();
    AircraftData plane;
    plane.id = 0;
    AircraftUpgradeData planeLevel;
    planeLevel.level = 1;
    planeLevel.ownedEffect = "15";
    plane.levels = {planeLevel};
    aircraft->aircrafts = {plane};
    scene.config->dataConfig->aircraftConfig = aircraft;
    scene.Load(world);

    // Entries start with id and level. The shield at level 2 gives 7 attack and 3 HP, the hat 10
    // and 4; the ids -1 and 5 match no accessory and add nothing.
    _BaseBehaviour::accessoriesData()->listObtainedAccessories = {{0, 2, AccessoriesType::Gem}, {-1, 1, AccessoriesType::Gem},
                                                 {1, 1, AccessoriesType::Gem}, {5, 1, AccessoriesType::Gem}};
    std::shared_ptr<BattleSaveData> record = _BaseBehaviour::BattleData();
    record->weaponOwns = {std::make_shared<ItemSaveData>(0, 2, 0), std::make_shared<ItemSaveData>(1, 1, 0)};
    record->armorOwns = {std::make_shared<ItemSaveData>(0, 1, 0)};
    record->aircraftOwns = {std::make_shared<ItemSaveData>(0, 1, 0)};
    // Zero is a real item id here, so "nothing equipped" needs its own value, EquippedItem::NONE.
    record->equippedItem.armorId = 0;

    AccessoriesMultiply accessory;
    GearMultiply gearFactor;
    AircraftMultiply aircraftFactor;
    // Changes the equipped weapon and asks the same contributor again, so the id must be read anew
    // on each call and not remembered from an earlier one.
    auto equipWeapon = [&](int32_t id) {
        record->equippedItem.weaponId = id;
        return Num(gearFactor.GetAtkMultiplyValue());
    };
    // Owned effects add up for all weapons held, 2 + 3, and the equipped effect comes on top for
    // one: 105 + 8 = 113 with the gun. With no weapon, or one that is not owned, the 105 remains.
    // Armour gives 4 + 6.
    ExpectAnswers({{"accessories atk: -1 skipped, 5 unknown", [&] { return Num(accessory.GetAtkMultiplyValue()); }, 117},
                   {"accessories hp", [&] { return Num(accessory.GetHpMultiplyValue()); }, 107},
                   {"accessories boss", [&] { return Num(accessory.GetBonusDamgeAgainistBoss()); }, 100},
                   {"owned weapons and the equipped one at its level", [&] { return equipWeapon(0); }, 113},
                   {"no weapon equipped", [&] { return equipWeapon(EquippedItem::NONE); }, 105},
                   {"an equipped weapon not owned", [&] { return equipWeapon(4); }, 105},
                   {"armour", [&] { return Num(gearFactor.GetHpMultiplyValue()); }, 110},
                   {"aircraft", [&] { return Num(aircraftFactor.GetAtkMultiplyValue()); }, 115},
                   {"gear boss", [&] { return Num(gearFactor.GetBonusDamgeAgainistBoss()); }, 0}});
    // Attack and HP both run into the unknown accessory, yet it is reported once.
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "accessory 5"), 1);
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "weapon 4"), 1);
}

TEST(PlayerContributors, MergeShipsBlessingsAndAdsVipAddTheirRows) {
    World world;
    LogCapture logs(world);
    StatScene scene;
    auto ship = [](int32_t level, const char* owned) {
        MergeShipData row;
        row.level = level;
        row.ownedEffect = owned;
        return row;
    };
    // Levels 4 to 6 have rows and 9 does not, so the ship saved at level 9 below adds nothing and
    // leads to a warning.
    scene.config->mergeShipConfig->Data = {ship(4, "4"), ship(5, "5"), ship(6, "6")};
    auto blessings = std::make_shared<BlessingConfig>();
    auto bless = [](int32_t level, int32_t boost) {
        BlessData row;
        row.level = level;
        row.blessing = boost;
        return row;
    };
    blessings->premiumAmmo = {bless(1, 10), bless(2, 20), bless(3, 30)};
    // The level 5 row would lift income to 150, so the expected 100 shows that the blessing is
    // held back for not running.
    blessings->militaryFunding = {bless(1, 50), bless(5, 50)};
    blessings->fastReload = {bless(2, 40)};  // no level-1 row
    scene.config->dataConfig->blessingConfig = blessings;
    auto vip = std::make_shared<VipAdsConfig>();
    // The table ends at level 10 with 100 attack and 20 HP, which are the figures the level 12
    // answers grow from.
    for (int32_t level = 0; level <= 10; ++level) {
        VipAdsData row;
        row.level = level;
        row.atk = 10 * level;
        row.hp = 2 * level;
        vip->datas.push_back(row);
    }
    scene.config->dataConfig->vipAdsConfig = vip;
    scene.Load(world);

    std::shared_ptr<BattleSaveData> record = _BaseBehaviour::BattleData();
    record->dictSaveMergeShip.clear();
    // Pairs of place and level. Negative places count as well: leaving out -1 and -2 would lose
    // the ships at levels 6 and 5.
    for (auto [place, level] : std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {1, 4}, {-1, 6}, {-2, 5}, {2, 9}})
        record->dictSaveMergeShip.insert_or_assign(place, level);
    // Added per ship at levels 4 and 5, not once for the fleet and not at level 6.
    _BaseBehaviour::accessoriesData()->bucketHatBonus = 3;
    record->blessingSave.premiumAmmoCountAds = 5;      // level 3
    record->blessingSave.militaryFundingCountAds = 9;  // level 5, but not running
    // A blessing needs both an active entry here and a row for its level, which comes from the ad
    // count in the save.
    auto run = [&](BlessingType type, bool active) {
        record->dictActiveBlessing.insert_or_assign(type, std::make_shared<BlessingActiveData>(active, 100.0f));
    };
    run(BlessingType::PremiumAmmo, true);
    run(BlessingType::MilitaryFunding, false);
    run(BlessingType::FastReload, true);

    MergeShipMultiply merge;
    BlessingMultiply blessing;
    VipsAdsMultiply ads;
    // Writes the level just before asking, so each table row sets up its own state and the order
    // of the four does not matter.
    auto vipAt = [&](int32_t level, bool hp) {
        record->adsVipSave.level = level;
        return hp ? Num(ads.GetHpMultiplyValue()) : Num(ads.GetAtkMultiplyValue());
    };
    // The rows give 4 + 4 + 5 + 6 = 19 and the hats 3 × 3 = 9, so 128. At VIP level 12 the bonus
    // is 300 attack and 60 HP: the last row once, and once more for each of the two levels beyond
    // it.
    ExpectAnswers({{"levels 4, 4, 5 and 6; hats on the 4s and the 5", [&] { return Num(merge.GetAtkMultiplyValue()); }, 128},
                   {"premium ammo at level 3", [&] { return Num(blessing.GetAtkMultiplyValue()); }, 130},
                   {"military funding not running", [&] { return Num(blessing.GetIncomeMultiplyValue()); }, 100},
                   {"fast reload without its row", [&] { return Num(blessing.GetAttackSpeedMultiplyValue()); }, 100},
                   {"vip level 2 atk", [&] { return vipAt(2, false); }, 120},
                   {"vip level 2 hp", [&] { return vipAt(2, true); }, 104},
                   {"vip level 12 grows past the table", [&] { return vipAt(12, false); }, 400},
                   {"vip level 12 hp", [&] { return vipAt(12, true); }, 160}});
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "level 9"), 1);
    // Comes from fast reload, which is running at a level without a row.
    EXPECT_EQ(logs.Count(engine::LogKind::Warning, "BlessingMultiply"), 1);
}

TEST(PlayerContributors, TheEquippedAmmunitionAddsItsRowAndEachRolledSubStat) {
    World world;
    StatScene scene;
    auto ammunition = std::make_shared<TapDamgeConfig>();
    AmmunitionData rare;
    rare.grade = Grade::Rare;
    AmmunitionLevel one;
    one.level = 1;
    one.equipEffectAtk = "10";
    one.equipEffectHp = "5";
    AmmunitionLevel two;
    two.level = 2;
    two.equipEffectAtk = "25";
    two.equipEffectHp = "12";
    // The item's grade picks the table and its level the row. At level 2 the row counts alone, 25
    // attack and 12 HP, without the level 1 amounts.
    rare.levels = {one, two};
    ammunition->Datas = {rare};
    // Such a stat is worth the base plus the per-level amount for each level past the first. At
    // level 2 that is 1.5 + 0.5 = 2 for one attack speed roll.
    auto stat = [](AmmunitionAttribute type, float base, float perLevel) {
        AmmunitionStat row;
        row.type = type;
        row.baseVal = base;
        row.valPerLevel = perLevel;
        return row;
    };
    ammunition->Stats = {stat(AmmunitionAttribute::Aspd, 1.5f, 0.5f), stat(AmmunitionAttribute::SilverObtain, 3, 1),
                         stat(AmmunitionAttribute::BossDmg, 6, 0.35f), stat(AmmunitionAttribute::CritDmg, 2, 0),
                         stat(AmmunitionAttribute::CritRate, 1, 0), stat(AmmunitionAttribute::Evasion, 0.5f, 0)};
    scene.config->tapDamgeConfig = ammunition;
    scene.Load(world);
    auto item = std::make_shared<AmmunitionItem>();
    item->type = AmmunitionType::FireBolt;
    item->grade = Grade::Rare;
    item->level = 2;
    item->isEquip = true;
    // A repeated attribute is a separate roll and counts again. The Atk roll has no row in Stats,
    // and the attack factor stays at the 125 that the level row gives.
    item->attributes = {AmmunitionAttribute::Aspd,    AmmunitionAttribute::Aspd,     AmmunitionAttribute::SilverObtain,
                        AmmunitionAttribute::BossDmg, AmmunitionAttribute::BossDmg,  AmmunitionAttribute::CritDmg,
                        AmmunitionAttribute::CritRate, AmmunitionAttribute::Evasion, AmmunitionAttribute::Atk};
    _BaseBehaviour::TapData()->AmmunitionOwned = {item};

    AmmunitionMultiplicative owned;
    const IMultiplicative& factor = owned;
    AmmunitionSum points;
    // The boss rolls are 6.35 each, 12.7 together, cut to 12 with no 100 in front because this
    // class is neutral at 0. Dodge keeps its fraction, 0.5.
    ExpectAnswers({{"atk", [&] { return Num(factor.GetAtkMultiplyValue()); }, 125},
                   {"hp", [&] { return Num(factor.GetHpMultiplyValue()); }, 112},
                   {"speed: two rolls of 2", [&] { return Num(factor.GetAttackSpeedMultiplyValue()); }, 104},
                   {"income", [&] { return Num(factor.GetIncomeMultiplyValue()); }, 104},
                   {"boss: 12.7 cut", [&] { return Num(owned.GetBonusDamgeAgainistBoss()); }, 12},
                   {"recovery", [&] { return Num(factor.GetHpRecoveryMultiplyValue()); }, 100},
                   {"crit damage", [&] { return Num(points.GetCritDamage()); }, 2},
                   {"crit rate", [&] { return Num(points.GetCritRate()); }, 1},
                   {"dodge", [&] { return Num(points.GetDodge()); }, 0.5}});
}
