/*
 * Exercises the accessories owner inside a small battle: drawing, equipping, reloading and
 * upgrading accessories, and the bonuses these write into the save record. The fixture builds one
 * table of 28 accessories and one scene; a test then sets aircraft tags with Fly, puts accessories
 * in slots with Equip, and reads the outcome from the record, the recorded events or the enemy's
 * StatReader. Load has to run before the other helpers, since it sets the node pointers they use.
 * Changing the aircraft does not re-apply effects by itself, so tests follow a later Fly with an
 * equip, an upgrade or ReloadAccessoriesEffect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/AircraftController.h"
#include "battle/EntityController.h"
#include "battle/Damage.h"
#include "battle/EntityInfo.h"
#include "battle/FightInfo.h"
#include "battle/HPBar.h"
#include "battle/IOnStats.h"
#include "battle/TypeShip.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IEventListener.h"
#include "core/Pool.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesController.h"
#include "features/accessories/AccessoryComponents.h"
#include "features/aircraft/AircraftConfig.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "state/DataConfig.h"
#include "state/PlayerBattleController.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/StatScene.h"

using namespace Drovik;
using engine::LogKind;
using scenetest::GameScene;

namespace {

// Indexed by id - 1, four names in a row for each kind, in the kinds' numeric order. Table uses
// the entry as the accessory's template name and the tests use it as a failure label, so moving a
// name changes which effect an id gets.
const char* const PREFABS[] = {"Sapphire",     "Topaz",          "Emerald",         "Ruby",
                               "ChainNecklace", "PearlNecklace",  "CrossNecklace",   "FeatherNecklace",
                               "SmartPhone",   "Console",        "Radio",           "CameraAccessory",
                               "Aviator",      "CatEye",         "ClubMaster",      "Geometric",
                               "WaterBook",    "AirBook",        "FlameBook",       "EarthBook",
                               "NavyCap",      "BucketHat",      "CaptainHat",      "SailorHat",
                               "HelicopterModel", "FighterJetModel", "StealthBomberModel", "UavModel"};

// Ids start at 1 and each kind takes four of them, hence the subtraction before the division: 4
// gives 3 / 4 = 0 (Gem), 5 gives 4 / 4 = 1 (Necklace), and 28 gives 27 / 4 = 6 (AirplaneModel).
AccessoriesType KindOf(int32_t id) { return static_cast<AccessoriesType>((id - 1) / 4); }

// The effect value of accessory `id` at `level`: id x 10 + level; none for the fixed effects.
bool HasValue(int32_t id) { return (id >= 5 && id <= 16) || id >= 25; }
// At level 1 the values differ for each id, so a bonus read from the wrong accessory shows up:
// E(7) is 71 and E(8) is 81. From level 10 on they can coincide, as E(7, 11) is also 81.
int32_t E(int32_t id, int32_t level = 1) { return id * 10 + level; }

// Builds the accessories in id order, so accessory `id` sits at index id - 1. Levels run from 1 to
// 400 at a cost of 10 shells times the level; purchase steps run from 1 to 28 at 100 shells times
// the step, with equal weights for the seven kinds.
std::shared_ptr<AccessoriesConfig> Table() {
    auto table = std::make_shared<AccessoriesConfig>();
    for (int32_t id = 1; id <= 28; ++id) {
        AccessoriesData& accessory = table->accessories.emplace_back();
        accessory.id = id;
        accessory.type = KindOf(id);
        accessory.prefab = PREFABS[id - 1];
        for (int32_t level = 1; level <= 400; ++level) {
            AccessoriesUpgradeData& row = accessory.levels.emplace_back();
            row.level = level;
            row.equippedEffect = HasValue(id) ? std::to_string(E(id, level)) : "";
            row.enhanceCost = std::to_string(level * 10);
        }
    }
    for (int32_t step = 1; step <= 28; ++step) table->unlockData.push_back({step, std::to_string(step * 100), "1 1 1 1 1 1 1"});
    return table;
}

/// Counts the times its entity re-read its stats, and what the enemy cuts read then.
struct StatReader : engine::Component, IOnStats {
    // Counting the calls lets a test tell a single refresh from a doubled one, while the two
    // values below hold what the latest call read. They show whether a field was already written
    // when the enemy was told to re-read.
    int updates = 0;
    int32_t speedCutSeen = 0, atkCutSeen = 0;
    void OnInitStat() override {}
    void OnUpdateStat() override {
        ++updates;
        speedCutSeen = _BaseBehaviour::accessoriesData()->enemySpeedDecrease;
        atkCutSeen = _BaseBehaviour::accessoriesData()->enemyAtkDecrease;
    }
};

/// The accessories owner with the 28 effect templates, the player's stats, the wave with one
/// live enemy, and the battle group with a main ship and five aircraft slots whose tags the
/// test sets.
class Accessories : public ::testing::Test {
protected:
    // The two tables come from default member initializers, which run before this body, so they
    // exist when they are handed to the config. The fixed random seed makes the draws repeatable
    // from run to run.
    Accessories() {
        world.logSinks().SetStderr(false);
        world.random().InitState(3);
        scene.config = statscene::MakeConfig();
        scene.config->dataConfig->accessoriesConfig = table;
        scene.config->dataConfig->aircraftConfig = aircraftTable;
    }
    // Builds the scene, then lets `saved` edit the record, then runs one frame. That order
    // matters: the edits stand in for a stored save, and the tests of bad saves expect them to be
    // checked by the time Load returns. Changes to the table that must be seen at load, such as a
    // renamed template, have to be made before this call.
    void Load(const std::function<void(AccessoriesSaveData&)>& saved = {}) {
        scene.Load(world, [&](engine::World& w, engine::Node* root) {
            RegisterAccessoryTemplates(w.templates());
            owner = root->AddChild("Accessories")->AddComponent<AccessoriesController>();
            player = root->AddChild("PlayerBattle")->AddComponent<PlayerBattleController>();
            waves = root->AddChild("Wave")->AddComponent<WaveController>();
            group = w.CreateNode("GamePlay")->AddComponent<GamePlayGroup>();
            group->aircrafts.resize(5);
            ship = Entity(w, "Ship", 1000);
            ship->typeShip = TypeShip::MergeShip;  // no regeneration of its own to tell apart from the book's
            group->ship = ship;
            EntityController* enemy = Entity(w, "Enemy", 100);
            enemyStats = enemy->node()->AddComponent<StatReader>();
            waves->enemies.emplace_back(enemy);
            if (extra) extra(root);
        });
        // The group is created inside the scene callback but located after the scene has loaded,
        // and before the first frame runs.
        group->LocateGroup();
        if (saved) saved(*owner->saveData);
        world.Step(1.0 / 60);
    }
    static EntityController* Entity(engine::World& w, const std::string& name, int hp) {
        engine::Node* node = w.CreateNode(name);
        auto* entity = node->AddComponent<EntityController>();
        auto* bar = node->AddChild("HP")->AddComponent<HPBar>();
        entity->hpController = bar;
        auto info = std::make_shared<EntityInfo>();
        info->HP = hp;
        entity->SetInfo(info);
        return entity;
    }
    /// Fills the aircraft slots, one aircraft per tag list (not started yet, as right after an
    /// equip); an empty list leaves the slot empty.
    void Fly(const std::vector<std::vector<AircraftTags>>& slots) {
        // Runs over the group's slots rather than the given lists, so slots beyond the lists are
        // emptied and Fly({}) clears the whole fleet. Lists beyond the fifth would be ignored.
        for (size_t i = 0; i < group->aircrafts.size(); ++i) {
            if (EntityController* old = group->aircrafts[i].get()) world.Destroy(old->node());
            group->aircrafts[i] = nullptr;
            if (i >= slots.size() || slots[i].empty()) continue;
            // Each flight gets its own catalogue rows, which the counts read.
            AircraftData& row = aircraftTable->aircrafts.emplace_back();
            // The catalogue only grows, so its new size is an id no earlier flight has used. An
            // aircraft of a previous Fly therefore cannot share a row, and its tags, with a new
            // one.
            row.id = static_cast<int32_t>(aircraftTable->aircrafts.size());
            row.tags = slots[i];
            engine::Node* node = world.CreateNode("Aircraft" + std::to_string(i));
            auto* entity = node->AddComponent<EntityController>();
            entity->id = row.id;
            node->AddComponent<AircraftController>();
            group->aircrafts[i] = entity;
        }
    }
    // Adds the entry straight to the record, with no price paid and no check for duplicates.
    // Levels beyond the table can be planted this way too.
    void Own(int32_t id, int32_t level = 1) { owner->saveData->listObtainedAccessories.emplace_back(id, level, KindOf(id)); }
    // Ownership comes first because a slot holding an accessory that is not owned counts as bad
    // when a record is loaded. Each call adds another level 1 entry, so a repeated call for one id
    // leaves duplicates in the list.
    void Equip(int32_t id) {
        Own(id);
        owner->EquipAccessory(id, KindOf(id));
    }
    AccessoriesSaveData& Record() { return *owner->saveData; }

    // Declared ahead of the log capture, which is constructed from it. Members are destroyed in
    // reverse order, so the world also outlives the capture and the scene.
    engine::World world;
    LogCapture log{world};
    GameScene scene;
    // The fixture keeps its own handle to the table given to the config, so that a test can alter
    // weights, rows or template names in place.
    std::shared_ptr<AccessoriesConfig> table = Table();
    std::shared_ptr<AircraftConfig> aircraftTable = std::make_shared<AircraftConfig>();
    AccessoriesController* owner = nullptr;
    PlayerBattleController* player = nullptr;
    WaveController* waves = nullptr;
    GamePlayGroup* group = nullptr;
    EntityController* ship = nullptr;
    StatReader* enemyStats = nullptr;
    /// More members under the event controller, added before anything wakes.
    std::function<void(engine::Node*)> extra;
};

/// The two necklace fields as each "GamePlay.UP_STATS" found them.
struct NecklaceSnapshots : _BaseBehaviour, IEventListener {
    // One pair per stats event, in order of arrival: hpBonus, then evasionStealthBonus. Keeping
    // the sequence instead of the last value is what reveals the state between undoing one
    // necklace and applying the next.
    std::vector<std::pair<BigInteger, int32_t>> seen;
    bool IsActive() const override { return true; }
    void OnEventRaise(std::string_view name, EventParam) override {
        if (name != EventName::GAMEPLAY_UP_STATS) return;
        const auto record = accessoriesData();
        seen.emplace_back(record->hpBonus, record->evasionStealthBonus);
    }
};

using Tags = std::vector<AircraftTags>;
using AT = AircraftTags;

}  // namespace

// ---------------------------------------------------------------- the draw and the red dots

TEST_F(Accessories, ANewRecordStartsWithEmptySlotsAndNoEffectObjects) {
    // No saved edits are passed, so the record is the one the owner creates by itself. The slots
    // exist as seven entries holding -1, and they stay closed until an accessory of their kind is
    // owned.
    Load();
    EXPECT_EQ(Record().unlockCount, 1);
    ASSERT_EQ(Record().dictEquipAccessories.size(), 7u);
    for (const auto& [kind, id] : Record().dictEquipAccessories) EXPECT_EQ(id, -1);
    ASSERT_EQ(owner->accessories.size(), 7u);
    for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(owner->GetEffect(static_cast<AccessoriesType>(k)), nullptr);
    EXPECT_FALSE(owner->IsHaveUnEquipSlot()) << "no slot is open";
}

// Ids 1 to 4 fill the Gem kind, so its weight of 5 must drop out of the draw. That leaves
// AirplaneModel as the one remaining kind with a weight above zero, and its four accessories are
// used up by the first four draws.
TEST_F(Accessories, AFullKindIsLeftOutOfTheDrawAndWithNothingLeftTheDrawIsRefused) {
    Load();
    table->unlockData[0].rate = "5 0 0 0 0 0 1";
    for (int32_t id = 1; id <= 4; ++id) Own(id);
    for (int i = 0; i < 4; ++i) {
        const int32_t drawn = owner->UnlockAccessories();
        EXPECT_EQ(KindOf(drawn), AccessoriesType::AirplaneModel) << "the full Gem kind weighs 0";
    }
    EXPECT_EQ(Record().unlockCount, 1) << "the draw neither counts";
    EXPECT_EQ(Record().shell, BigInteger(0)) << "nor charges";

    // Only zero weights are left among the kinds with something to draw: uniformly among them.
    std::map<AccessoriesType, int> kinds;
    // Eight accessories are owned at this point, so twenty draws remain, four in each of the five
    // other kinds. The loop ends because a draw adds its result to the list; the range assertions
    // leave the test if a draw is refused with -1.
    while (Record().listObtainedAccessories.size() < 28) {
        const int32_t drawn = owner->UnlockAccessories();
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 28);
        ++kinds[KindOf(drawn)];
    }
    EXPECT_EQ(kinds.size(), 5u) << "every remaining kind was reached";
    std::vector<int32_t> ids;
    for (const auto& owned : Record().listObtainedAccessories) ids.push_back(owned.id);
    // std::unique compares neighbours only, so the ids are sorted first to bring a repeated one
    // next to its twin.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "never an accessory twice";

    EXPECT_EQ(owner->UnlockAccessories(), -1) << "none left";
    EXPECT_EQ(Record().listObtainedAccessories.size(), 28u);
    EXPECT_EQ(log.Count(LogKind::Warning, "every accessory is owned"), 1);
}

// Shells are set directly on the record to land exactly on a price or one below it, which pins the
// comparison as "at least the price". The purchase price follows unlockCount, the upgrade price
// follows the row of the next level.
TEST_F(Accessories, TheRedDotsReadShellsAgainstTheNextPriceAndTheOpenSlots) {
    Load();
    Record().shell = BigInteger(100);
    EXPECT_TRUE(owner->IsHaveShellToBuy()) << "step 1 costs 100";
    Record().unlockCount = 27;
    Record().shell = BigInteger(2700);
    EXPECT_TRUE(owner->IsHaveShellToBuy());
    // Step 28 costs 2800 and 100000 shells would cover it, so the refusal comes from the count and
    // not from the price.
    Record().unlockCount = 28;
    Record().shell = BigInteger(100000);
    EXPECT_FALSE(owner->IsHaveShellToBuy()) << "the dot stops one purchase before the last";

    // One level below the top of the table. The cost is taken from the row being reached, 400 x 10
    // = 4000, and not from the current row, which says 3990.
    Own(9, 399);
    Record().shell = BigInteger(3999);
    EXPECT_FALSE(owner->IsHaveShellToUpgrade(9)) << "level 400 costs 4000";
    Record().shell = BigInteger(4000);
    EXPECT_TRUE(owner->IsHaveShellToUpgrade());
    owner->UpgradeAccessories(9);
    EXPECT_FALSE(owner->IsHaveShellToUpgrade(9)) << "at the top level";
    // The Handheld slot counts as waiting because accessory 9 is owned and nothing is equipped
    // there. Equipping it clears the dot again, since no other kind has an owned accessory.
    EXPECT_TRUE(owner->IsUnEquipSlot(AccessoriesType::Handheld));
    EXPECT_TRUE(owner->IsHaveUnEquipSlot());
    owner->EquipAccessory(9, AccessoriesType::Handheld);
    EXPECT_FALSE(owner->IsHaveUnEquipSlot());
}

// ---------------------------------------------------------------- equipping

TEST_F(Accessories, EquippingAnOccupiedSlotUndoesTheOldEffectBeforeTheNewOneRuns) {
    // The listener is set up through `extra`, which has to be assigned before Load because Load is
    // what calls it.
    NecklaceSnapshots* snapshots = nullptr;
    extra = [&](engine::Node* root) { snapshots = root->AddChild("Snapshots")->AddComponent<NecklaceSnapshots>(); };
    Load();
    // Two patrol aircraft and one with stealth satisfy both necklaces at once: accessory 7 gives 2
    // x 71 = 142, and accessory 8 gives its plain value of 81.
    Fly({{AT::Patrol, AT::Stealth}, {AT::Patrol}});
    Equip(7);
    EXPECT_EQ(Record().hpBonus, BigInteger(2 * E(7)));
    BaseAccessories* cross = owner->GetEffect(AccessoriesType::Necklace);
    ASSERT_NE(cross, nullptr);
    // A Ref reads null once its node is gone, so the destruction can be checked later without
    // touching a dangling pointer.
    engine::Ref<engine::Node> crossNode(cross->node());

    // Drops the snapshots taken while the first necklace was equipped, leaving just the two events
    // of the swap to compare.
    snapshots->seen.clear();
    Equip(8);
    using Seen = std::pair<BigInteger, int32_t>;
    // The first pair must have both fields at zero. If the new effect ran before the old one was
    // undone, it would show 81 there, or a leftover 142 in hpBonus.
    EXPECT_EQ(snapshots->seen, (std::vector<Seen>{{BigInteger(0), 0}, {BigInteger(0), E(8)}}))
        << "the cross necklace's UnEquip and its refresh, then the feather necklace's Equip";
    EXPECT_EQ(Record().GetEquipAccessory(AccessoriesType::Necklace), 8);
    EXPECT_NE(dynamic_cast<FeatherNecklace*>(owner->GetEffect(AccessoriesType::Necklace)), nullptr);
    world.Step(1.0 / 60);
    EXPECT_EQ(crossNode.get(), nullptr) << "the old effect object is destroyed";
}

TEST_F(Accessories, ADamagedSaveReadsItsBadSlotsAsEmpty) {
    // Each slot breaks a different rule, so one load covers them all: the id must be in the table,
    // belong to the slot's kind and be owned. Accessory 17 is owned but is a Book, and 9 is a
    // Handheld missing from the owned list. Kind 12 lies outside 0 to 6; its entry is removed
    // instead of emptied, with a warning of its own.
    Load([](AccessoriesSaveData& saved) {
        saved.listObtainedAccessories = {{2, 1, AccessoriesType::Gem}, {17, 1, AccessoriesType::Book}, {6, 1, AccessoriesType::Necklace}};
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Gem, 2);       // fine
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Necklace, 99);  // not in the table
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Hat, 17);       // another kind
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Handheld, 9);   // not owned
        saved.dictEquipAccessories.insert_or_assign(static_cast<AccessoriesType>(12), 4);
    });
    EXPECT_EQ(Record().GetEquipAccessory(AccessoriesType::Gem), 2);
    for (AccessoriesType kind : {AccessoriesType::Necklace, AccessoriesType::Hat, AccessoriesType::Handheld}) {
        EXPECT_EQ(Record().GetEquipAccessory(kind), -1);
        EXPECT_EQ(owner->GetEffect(kind), nullptr);
    }
    EXPECT_EQ(Record().dictEquipAccessories.size(), 7u) << "every kind, and no other";
    EXPECT_NE(dynamic_cast<Topaz*>(owner->GetEffect(AccessoriesType::Gem)), nullptr);
    EXPECT_EQ(log.Count(LogKind::Warning, "reads as empty"), 3);
    EXPECT_EQ(log.Count(LogKind::Warning, "unknown kind 12"), 1);
}

// The effect fields are stored with the record; a slot read as empty must not keep what its
// accessory wrote, while a sound slot keeps its own.
TEST_F(Accessories, ASlotEmptiedOnLoadContributesNothing) {
    // Plants bonuses as if earlier effects had written them. The three bad slots are emptied
    // without an effect object that could undo its own field, so the load has to clear those
    // fields itself, while the sound Sunglasses slot keeps its 141.
    Load([](AccessoriesSaveData& saved) {
        saved.listObtainedAccessories = {{2, 1, AccessoriesType::Gem}, {14, 1, AccessoriesType::Sunglasses}};
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Gem, 99);         // not in the table
        saved.critRateBonus = 10;                                                      // as the Ruby wrote it
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Hat, 2);          // another kind
        saved.navyCapBonus = 15;
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Handheld, 9);     // not owned
        saved.atkBonusAircraft = 91;
        saved.dictEquipAccessories.insert_or_assign(AccessoriesType::Sunglasses, 14);  // fine
        saved.mergeShipAtkBonus = E(14);
    });
    EXPECT_EQ(Record().critRateBonus, 0);
    EXPECT_EQ(Record().navyCapBonus, 0);
    EXPECT_EQ(Record().atkBonusAircraft, BigInteger(0));
    EXPECT_EQ(Record().mergeShipAtkBonus, E(14)) << "the cat-eye stays equipped";
    // Goes one step past the record: after a stats refresh the player's fight data must agree with
    // GetCritRate, so the cleared critical rate may not linger there either.
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EXPECT_FLOAT_EQ(player->playerInfo->fightInfo->damage->critRate, player->GetCritRate());
}

TEST_F(Accessories, AMissingTemplateGivesNoEffectAndAMissingRowReadsZero) {
    // Index 12 is accessory 13. The name is changed before Load so that the owner meets it from
    // the start.
    table->accessories[12].prefab = "NoSuchTemplate";
    Load();
    Equip(13);
    EXPECT_EQ(owner->GetEffect(AccessoriesType::Sunglasses), nullptr);
    EXPECT_EQ(Record().GetEquipAccessory(AccessoriesType::Sunglasses), 13) << "the slot still holds it";
    EXPECT_EQ(log.Count(LogKind::Warning, "accessory 13 has no effect template"), 1);

    Own(14, 401);  // above the table's last row
    owner->EquipAccessory(14, AccessoriesType::Sunglasses);
    EXPECT_EQ(Record().mergeShipAtkBonus, 0);
    // Reads the missing row a second time. The warning count must stay at 1, which keeps repeated
    // reloads from flooding the log.
    owner->ReloadAccessoriesEffect();
    EXPECT_EQ(log.Count(LogKind::Warning, "accessory 14 has no effect value at level 401"), 1) << "logged once";
}

// ---------------------------------------------------------------- the effects

TEST_F(Accessories, EachEffectWritesItsFieldRaisesItsRefreshAndUnEquipUndoesBoth) {
    // Walks the accessories whose effect is a plain field write. Together with the four battle
    // hooks at the end this covers 26 of the 28 ids; the two left out, 17 and 19, work over time
    // and have their own tests.
    Load();
    // Every counted tag on every aircraft, so each condition holds: five of each, one stealth,
    // one transport.
    Fly({{AT::Patrol, AT::Helicopter, AT::Drone, AT::Fighter, AT::Stealth, AT::Transport},
         {AT::Patrol, AT::Helicopter, AT::Drone},
         {AT::Patrol, AT::Helicopter, AT::Drone},
         {AT::Patrol, AT::Helicopter, AT::Drone},
         {AT::Patrol, AT::Helicopter, AT::Drone}});
    using Read = std::function<BigInteger(const AccessoriesSaveData&)>;
    // These adapters turn a pointer to an int32_t or BigInteger field into one common reader, so
    // that a single table can describe both sorts and compare them as BigInteger.
    auto I = [](int32_t AccessoriesSaveData::*f) { return Read([f](const AccessoriesSaveData& s) { return BigInteger(s.*f); }); };
    auto B = [](BigInteger AccessoriesSaveData::*f) { return Read([f](const AccessoriesSaveData& s) { return s.*f; }); };
    const std::string STATS(EventName::GAMEPLAY_UP_STATS), FLEET(EventName::GAMEPLAY_UPDATE_FLEET),
        AIRCRAFT(EventName::GAMEPLAY_UPDATE_AIRCRAFT), ENEMIES;
    struct Case {
        int32_t id;
        Read field;
        int64_t value;
        std::string event;  // empty: the live enemies re-read their stats
    };
    const Case cases[] = {
        {1, I(&AccessoriesSaveData::critDmgBonus), 20, STATS},
        {2, I(&AccessoriesSaveData::attackSpeedBonus), 20, STATS},
        {3, I(&AccessoriesSaveData::evasionBonus), 5, STATS},
        {4, I(&AccessoriesSaveData::critRateBonus), 10, STATS},
        {7, B(&AccessoriesSaveData::hpBonus), 5 * E(7), STATS},
        {8, I(&AccessoriesSaveData::evasionStealthBonus), E(8), STATS},
        {9, B(&AccessoriesSaveData::atkBonusAircraft), E(9), AIRCRAFT},
        {12, I(&AccessoriesSaveData::enemySpeedDecrease), E(12), ENEMIES},
        {13, I(&AccessoriesSaveData::fighterAtkSpdBonus), E(13), AIRCRAFT},
        {14, I(&AccessoriesSaveData::mergeShipAtkBonus), E(14), FLEET},
        {15, I(&AccessoriesSaveData::bomberAtkBonus), E(15), AIRCRAFT},
        {16, B(&AccessoriesSaveData::ownedEffectDroneBonus), E(16), AIRCRAFT},
        {18, Read([](const AccessoriesSaveData& s) { return BigInteger(s.atkIncreaseByHp ? 1 : 0); }), 1, STATS},
        {20, I(&AccessoriesSaveData::enemyAtkDecrease), 30, ENEMIES},
        {21, I(&AccessoriesSaveData::navyCapBonus), 15, FLEET},
        {22, I(&AccessoriesSaveData::bucketHatBonus), 20, STATS},
        {23, I(&AccessoriesSaveData::captainHatBonus), 50, FLEET},
        {24, I(&AccessoriesSaveData::sailorHatBonus), 100, FLEET},
        {25, I(&AccessoriesSaveData::helicopterModelBonus), E(25), STATS},
        {26, I(&AccessoriesSaveData::fighterJetBonus), E(26), STATS},
        {27, I(&AccessoriesSaveData::stealthBomberBonus), E(27), STATS},
        {28, I(&AccessoriesSaveData::uavBonus), E(28), AIRCRAFT},
    };
    // Counts whichever refresh the case expects: recorded events of that name, or the enemy's own
    // re-reads for the two effects that raise no event.
    const auto refreshes = [&](const std::string& event) {
        return event.empty() ? enemyStats->updates : scene.recorder->Count(event);
    };
    for (const Case& c : cases) {
        const AccessoriesType kind = KindOf(c.id);
        const int before = refreshes(c.event);
        const size_t eventsBefore = scene.recorder->events.size();
        // UnEquipAccessory leaves the id in the slot, so from the second case of a kind on this
        // equips over an occupied slot. The count must still rise by exactly one, meaning an
        // effect already undone is not undone and announced again.
        Equip(c.id);
        EXPECT_EQ(c.field(Record()), BigInteger(c.value)) << PREFABS[c.id - 1];
        EXPECT_EQ(refreshes(c.event), before + 1) << PREFABS[c.id - 1];
        if (c.event.empty()) {
            EXPECT_EQ(scene.recorder->events.size(), eventsBefore) << "no event";
        }
        owner->UnEquipAccessory(kind);
        EXPECT_EQ(c.field(Record()), BigInteger(0)) << PREFABS[c.id - 1] << " unequipped";
        EXPECT_EQ(refreshes(c.event), before + 2) << PREFABS[c.id - 1] << " unequipped";
    }
    EXPECT_EQ(enemyStats->speedCutSeen, 0) << "the enemy re-read after the camera's UnEquip";

    // The battle's own hooks: their components touch no field and raise nothing.
    for (int32_t id : {5, 6, 10, 11}) {
        const size_t eventsBefore = scene.recorder->events.size();
        Equip(id);
        owner->UnEquipAccessory(KindOf(id));
        EXPECT_EQ(scene.recorder->events.size(), eventsBefore) << PREFABS[id - 1];
        EXPECT_TRUE(Record().IsEquipAccessories(id)) << "the slot keeps its id";
    }
}

TEST_F(Accessories, ATwoTagAircraftCountsOnceForEachCountedTag) {
    Load();
    // The four lists give two patrol aircraft, one stealth aircraft, an empty slot and a bomber
    // that matches none of the three effects. The necklace scales with its count, 2 x 71 = 142,
    // whereas 27 and 12 need one match and give their flat 271 and 121.
    Fly({{AT::Patrol, AT::Stealth}, {AT::Patrol}, {}, {AT::Bomber}});
    Equip(7);   // counts patrol aircraft
    Equip(27);  // needs a stealth aircraft
    Equip(12);  // needs a patrol aircraft
    EXPECT_EQ(Record().hpBonus, BigInteger(2 * E(7)));
    EXPECT_EQ(Record().stealthBomberBonus, E(27));
    EXPECT_EQ(Record().enemySpeedDecrease, E(12));
    Fly({{AT::Stealth, AT::Stealth}});
    // Fly swaps the aircraft without telling the owner, so the reload is what counts them again.
    owner->ReloadAccessoriesEffect();
    EXPECT_EQ(Record().hpBonus, BigInteger(0)) << "no patrol aircraft: 0";
    EXPECT_EQ(Record().stealthBomberBonus, E(27)) << "a tag listed twice still counts one aircraft";
    EXPECT_EQ(Record().enemySpeedDecrease, 0);
}

// Follows one bonus across its threshold of four helicopters in both directions. Coming down is
// the harder way: the re-apply must write zero, not merely skip writing, or the 252 from level 2
// would remain.
TEST_F(Accessories, AConditionLostByAnUnequippedAircraftTakesItsBonusAway) {
    Load();
    const Tags heli{AT::Helicopter};
    Fly({heli, heli, heli});
    Equip(25);
    EXPECT_EQ(Record().helicopterModelBonus, 0) << "three helicopters are not enough";
    Fly({heli, heli, heli, heli});
    owner->UpgradeAccessories(25);  // also re-applies
    EXPECT_EQ(Record().helicopterModelBonus, E(25, 2)) << "four helicopters, at the new level";
    const int statsBefore = scene.recorder->Count(EventName::GAMEPLAY_UP_STATS);
    Fly({heli, heli, heli});
    owner->ReloadAccessoriesEffect();
    EXPECT_EQ(Record().helicopterModelBonus, 0) << "the bonus does not outlive its condition";
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_UP_STATS), statsBefore + 1);
}

// Steps 1800 frames of 1/60 second, which is 30 real seconds and far beyond the ten needed to
// reach the cap. The count of stats events is taken after the ramp, so that it isolates the one
// refresh at game over.
TEST_F(Accessories, TheFlameBookRampsInRealSecondsAndAGameOverResetsItOnce) {
    Load();
    Equip(19);
    engine::Time::SetTimeScale(2, "test");
    for (int i = 0; i < 60 * 30; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(Record().bossDamgeIncreaseByTime, 10) << "one a second, up to 10";
    const int statsBefore = scene.recorder->Count(EventName::GAMEPLAY_UP_STATS);
    _BaseBehaviour::Game()->isGameOver = true;
    world.Step(1.0 / 60);
    EXPECT_EQ(Record().bossDamgeIncreaseByTime, 0);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_UP_STATS), statsBefore + 1) << "one refresh at game over";
    // SetTimeScale is called on the Time type and not on this test's world, so the normal scale is
    // put back before the test ends.
    engine::Time::SetTimeScale(1, "test");
}

// At a quarter of normal speed, 62 frames are about 1.03 real seconds but only 0.26 scaled ones. A
// ramp driven by scaled time would still read 0 here, and the two extra frames leave room for
// rounding.
TEST_F(Accessories, TheFlameBookClimbsOneStepPerRealSecond) {
    Load();
    Equip(19);
    engine::Time::SetTimeScale(0.25f, "test");
    for (int i = 0; i < 62; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(Record().bossDamgeIncreaseByTime, 1) << "after a little more than one real second";
    owner->UnEquipAccessory(AccessoriesType::Book);
    EXPECT_EQ(Record().bossDamgeIncreaseByTime, 0);
    engine::Time::SetTimeScale(1, "test");
}

TEST_F(Accessories, TheWaterBookHealsALiveShipEveryFiveRealSeconds) {
    Load();
    HPBar* bar = ship->hpController.get();
    bar->TakeDamage(BigInteger(900));
    const BigInteger low = bar->CurrentHP();
    // The heal is a tenth of the player's base HP, not of the ship's 1000. Multiplying before
    // dividing keeps the fraction, and the assertion after it makes sure that the later
    // comparisons are not trivially about zero.
    const BigInteger heal = player->GetBaseHP() * 10 / 100;
    ASSERT_GT(heal, BigInteger(0));
    Equip(17);
    engine::Time::SetTimeScale(0.5f, "test");
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60);
    };
    // The frame counts bracket the ticks: 295 frames are 4.92 seconds and 305 are 5.08, then 595
    // are 9.92 and 610 are 10.17. On the halved time scale 305 frames would be just 2.54 seconds,
    // so the heal must come from real time.
    frames(295);
    EXPECT_EQ(bar->CurrentHP(), low) << "not before 5 seconds";
    frames(10);
    EXPECT_EQ(bar->CurrentHP(), low + heal) << "5 real seconds, whatever the time scale";
    frames(290);
    EXPECT_EQ(bar->CurrentHP(), low + heal);
    frames(15);
    EXPECT_EQ(bar->CurrentHP(), low + heal * 2) << "then every further 5 seconds";

    bar->TakeDamage(bar->CurrentHP());
    // Six more seconds run from about 10.2 to 16.2, past the tick due at 15, so a heal of the sunk
    // ship would have had its chance.
    frames(60 * 6);
    EXPECT_TRUE(bar->isDie()) << "a sunk ship is not healed";
    engine::Time::SetTimeScale(1, "test");
}

// Accessories 12 and 20 sit in different slots, so both cuts are active together. The first
// depends on a patrol aircraft and the second has no such condition, which is why clearing the
// fleet takes away the 121 and leaves the 30.
TEST_F(Accessories, EnemiesReReadTheirStatsWithTheNewCuts) {
    Load();
    Fly({{AT::Patrol}});
    Equip(12);
    EXPECT_EQ(enemyStats->updates, 1);
    EXPECT_EQ(enemyStats->speedCutSeen, E(12)) << "the field is written before the enemies re-read";
    Equip(20);
    EXPECT_EQ(enemyStats->atkCutSeen, 30);
    Fly({});
    owner->ReloadAccessoriesEffect();
    EXPECT_EQ(enemyStats->speedCutSeen, 0) << "no patrol aircraft: the camera's cut goes";
    EXPECT_EQ(enemyStats->atkCutSeen, 30);
}
