/*
 * Turns summon events into items. An event carries only a quantity: the controller draws grades at
 * the current summon level's odds, picks an item for each, adds it to `BattleSaveData` and then
 * updates the shop record, so a draw sees the level as it was before the summon. Payment lies with
 * the raiser, who can ask `CanGiveFullSummon` first, a check over the same odds row and catalogues
 * the draw uses. The by-rarity pickers stand apart: they choose items of a given grade and change
 * neither the inventory nor the shop record.
 */
#include "features/shop/ShopController.h"

#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "core/Pool.h"
#include "core/RandomUtils.h"
#include "engine/Log.h"
#include "features/FeatureRecord.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/equipment/GearConfig.h"
#include "features/quests/MissionType.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"

namespace Drovik {

namespace {

// The summon table and the gear and aircraft catalogues, any of them null when not loaded.
struct SummonTables {
    // Shared pointers keep the tables alive while raw row pointers into them are in use, so a
    // `SummonTables` has to outlive the rows looked up in it.
    std::shared_ptr<ShopSummonConfig> summon;
    std::shared_ptr<GearConfig> gear;
    std::shared_ptr<AircraftConfig> aircraft;
};

SummonTables Tables() {
    const auto config = Pool::Get<GameConfig>();
    SummonTables tables{config->shopSummonConfig, nullptr, nullptr};
    // Without `dataConfig` both catalogues stay null, which the callers handle like a catalogue
    // that was not loaded.
    if (config->dataConfig) {
        tables.gear = config->dataConfig->gearConfig;
        tables.aircraft = config->dataConfig->aircraftConfig;
    }
    return tables;
}

const char* GearName(GearType type) { return type == GearType::Weapon ? "weapon" : "armor"; }

// One item of `candidates`: the engine's random source below seed 0, else the seed's own pick.
template <class Item>
int32_t PickId(const std::vector<const Item*>& candidates, int32_t seed) {
    // Without a candidate the id is 0, so the by-rarity pickers still return as many entries as
    // were asked for.
    const Item* item = seed < 0 ? RandomUtils::Sample(candidates) : RandomUtils::SampleWithSeed(candidates, seed);
    return item ? item->id : 0;
}

}  // namespace

void ShopController::BehaviourAwake() {
    m_ShopSaveData = FeatureRecord::Load<Drovik::ShopSaveData>(std::string(SHOP_DATA_SECRET));
}

std::shared_ptr<ShopSaveData> ShopController::shopSaveData() const {
    // `ShopSaveData()` is an inherited accessor here, not the record's constructor, which is why
    // this class writes the type as `Drovik::ShopSaveData`.
    return m_ShopSaveData ? m_ShopSaveData : ShopSaveData();
}

void ShopController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::SUMMON_GEAR) Summon(SummonType::Gear, param);
    else if (gameEvent == EventName::SUMMON_AIRCRAFT) Summon(SummonType::Aircraft, param);
    else FeatureController::OnEventRaise(gameEvent, param);
}

void ShopController::Summon(SummonType type, const EventParam& param) {
    const bool isGear = type == SummonType::Gear;
    const int32_t quantity = param.p0.GetInt();
    if (quantity <= 0) {
        engine::Log::Warning(std::string("ShopController: ") + (isGear ? "gear" : "aircraft") +
                             " summon without a positive quantity ignored");
        return;
    }
    // Has to run before the level advances below: both getters read the level from the shop
    // record, so a summon that earns a level is still drawn at the old odds.
    std::vector<ItemSummonData> result = isGear ? GetRandomGear(quantity) : GetRandomAircraft(quantity);
    Screens()->ShowSummonResult(std::move(result), type);

    // The reference outlives the returned shared pointer, so it relies on the controller or the
    // pool holding the record throughout.
    Drovik::ShopSaveData& shop = *shopSaveData();
    int32_t& count = isGear ? shop.gearSummonCount : shop.aircraftSummonCount;
    int32_t& exp = isGear ? shop.gearSummonExp : shop.aircraftSummonExp;
    int32_t& level = isGear ? shop.gearSummonLvl : shop.aircraftSummonLvl;
    // Count and experience grow by the quantity asked for, not by the items given, so an item
    // skipped for lack of candidates still counts.
    count += quantity;
    exp += quantity;
    AdvanceLevel(level, exp);

    // Shown once count, experience and level are written, so that the panel can read the new
    // values.
    Screens()->ShowSummonPanel();

    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST,
                                EventParam(nullptr, isGear ? MissionType::GEAR : MissionType::AIRCRAFT));
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam(this, DailyQuestType::SUMMON, quantity));
}

// Works on whichever level and experience pair is passed in. With 50 needed for the next level, 40
// stored and 35 just summoned, `exp` arrives as 75: the level rises by one and `exp` restarts at
// 0, not 25. Below the threshold both stay as they are.
void ShopController::AdvanceLevel(int32_t& level, int32_t& exp) {
    const auto summon = Pool::Get<GameConfig>()->shopSummonConfig;
    // Past the last row the next level's experience is unreachable, so the level stays there.
    const int32_t next = summon ? summon->GetSummonExpDataByLevel(level + 1) : ShopSummonConfig::UNREACHABLE_EXP;
    if (exp < next) return;
    ++level;
    exp = 0;
}

bool ShopController::CanGiveFullSummon(SummonType type) const {
    const bool isGear = type == SummonType::Gear;
    const SummonTables tables = Tables();
    // Doubles as the verdict: while it is empty nothing is lacking, and the first problem found
    // ends the loop and becomes the logged reason.
    std::string lack;
    if (!tables.summon || (isGear ? !tables.gear : !tables.aircraft)) {
        lack = "no summon or item table";
    } else {
        const int32_t level = isGear ? shopSaveData()->gearSummonLvl : shopSaveData()->aircraftSummonLvl;
        // The row the draw itself reads: the level's, else the last.
        const RarityRateData* row = tables.summon->GetSummonDataByLevel(level);
        // Must stay in step with the fallback in `ShopSummonConfig::GetRandomListIndex`, or the
        // check would judge other odds than the draw uses.
        if (!row && !tables.summon->rarityRateDatas.empty()) row = &tables.summon->rarityRateDatas.back();
        for (size_t g = 0; row && g < row->rate.size() && lack.empty(); ++g) {
            // The negated test also passes over a NaN weight, along with zero and negative ones.
            if (!(row->rate[g] > 0)) continue;
            const Grade grade = static_cast<Grade>(g);
            // Gear needs both lists filled, because `GetRandomGear` chooses between weapon and
            // armour without looking at which has items.
            const bool empty = isGear ? tables.gear->GetWeaponInfoByRarity(grade).empty() ||
                                            tables.gear->GetArmorInfoByRarity(grade).empty()
                                      : tables.aircraft->GetAircraftInfoByRarity(grade).empty();
            if (empty) lack = "grade " + std::to_string(g) + " can be drawn but has no item of each kind";
        }
    }
    if (lack.empty()) return true;
    engine::Log::Error(std::string("ShopController: ") + (isGear ? "gear" : "aircraft") +
                       " summon refused before payment: " + lack);
    return false;
}

std::vector<ItemSummonData> ShopController::GetRandomGear(int32_t quantity) {
    std::vector<ItemSummonData> result;
    if (quantity <= 0) return result;
    const SummonTables tables = Tables();
    if (!tables.summon || !tables.gear) {
        engine::Log::Error("ShopController: no summon or gear table; nothing summoned");
        return result;
    }
    const std::vector<int32_t> grades = tables.summon->GetRandomListIndex(quantity, shopSaveData()->gearSummonLvl);
    const auto battle = Pool::Get<BattleSaveData>();
    // Weapon and armour each get one chance in two, whatever the lengths of their lists. In a
    // grade with 2 weapons and 10 armours, a given weapon comes up with chance 1/4 and a given
    // armour with 1/20.
    static const std::vector<GearType> TYPES{GearType::Armor, GearType::Weapon};
    result.reserve(grades.size());
    for (int32_t gradeIndex : grades) {
        const GearType type = RandomUtils::Sample(TYPES);
        const Grade grade = static_cast<Grade>(gradeIndex);
        const auto candidates = type == GearType::Weapon ? tables.gear->GetWeaponInfoByRarity(grade)
                                                         : tables.gear->GetArmorInfoByRarity(grade);
        // Skipping makes the result shorter than `quantity`; the check also keeps the sampled
        // pointer below from being dereferenced without a candidate.
        if (candidates.empty()) {
            engine::Log::Warning(std::string("ShopController: no ") + GearName(type) + " of grade " +
                                 std::to_string(gradeIndex) + "; the item is skipped");
            continue;
        }
        const int32_t id = RandomUtils::Sample(candidates)->id;
        if (type == GearType::Weapon) battle->AddWeaponItem(id, 1);
        else battle->AddArmorItem(id, 1);
        result.push_back({id, type, SummonType::Gear});
    }
    return result;
}

// Follows `GetRandomGear` without the choice of a list, since aircraft have a single catalogue.
std::vector<ItemSummonData> ShopController::GetRandomAircraft(int32_t quantity) {
    std::vector<ItemSummonData> result;
    if (quantity <= 0) return result;
    const SummonTables tables = Tables();
    if (!tables.summon || !tables.aircraft) {
        engine::Log::Error("ShopController: no summon or aircraft table; nothing summoned");
        return result;
    }
    const std::vector<int32_t> grades =
        tables.summon->GetRandomListIndex(quantity, shopSaveData()->aircraftSummonLvl);
    const auto battle = Pool::Get<BattleSaveData>();
    result.reserve(grades.size());
    for (int32_t gradeIndex : grades) {
        const auto candidates = tables.aircraft->GetAircraftInfoByRarity(static_cast<Grade>(gradeIndex));
        if (candidates.empty()) {
            engine::Log::Warning("ShopController: no aircraft of grade " + std::to_string(gradeIndex) +
                                 "; the item is skipped");
            continue;
        }
        // The inventory is changed as each item is picked, so a caller must not add the returned
        // items again.
        const int32_t id = RandomUtils::Sample(candidates)->id;
        battle->AddAircraftItem(id, 1);
        result.push_back({id, GearType::None, SummonType::Aircraft});
    }
    return result;
}

std::vector<ItemSummonData> ShopController::GetRandomGearByRarity(GearType type, int32_t quantity, Grade rare,
                                                                  int32_t /*numberPerItem*/, int32_t seed) const {
    std::vector<ItemSummonData> result;
    if (quantity <= 0) return result;
    const SummonTables tables = Tables();
    std::vector<const GearData*> candidates;
    // A missing catalogue and a type other than weapon or armour both leave `candidates` empty;
    // only the two known types are logged below.
    if (tables.gear && type == GearType::Weapon) candidates = tables.gear->GetWeaponInfoByRarity(rare);
    else if (tables.gear && type == GearType::Armor) candidates = tables.gear->GetArmorInfoByRarity(rare);
    if (candidates.empty() && (type == GearType::Weapon || type == GearType::Armor))
        engine::Log::Warning(std::string("ShopController: no ") + GearName(type) + " of grade " +
                             std::to_string(static_cast<int32_t>(rare)) + " to pick; id 0 given");
    result.reserve(static_cast<size_t>(quantity));
    // The seed is passed unchanged for each entry: quantity 3 with seed 7 gives the same id three
    // times, while seed -1 makes three separate picks that may differ.
    for (int32_t i = 0; i < quantity; ++i) result.push_back({PickId(candidates, seed), type, SummonType::Gear});
    return result;
}

std::vector<ItemSummonData> ShopController::GetRandomAircraftByRarity(int32_t quantity, Grade rare,
                                                                      int32_t /*numberPerItem*/, int32_t seed) const {
    std::vector<ItemSummonData> result;
    if (quantity <= 0) return result;
    const SummonTables tables = Tables();
    std::vector<const AircraftData*> candidates;
    if (tables.aircraft) candidates = tables.aircraft->GetAircraftInfoByRarity(rare);
    // Also reached when the aircraft catalogue is not loaded, so the message does not prove that
    // the grade itself is empty.
    if (candidates.empty())
        engine::Log::Warning("ShopController: no aircraft of grade " + std::to_string(static_cast<int32_t>(rare)) +
                             " to pick; id 0 given");
    result.reserve(static_cast<size_t>(quantity));
    for (int32_t i = 0; i < quantity; ++i)
        result.push_back({PickId(candidates, seed), GearType::None, SummonType::Aircraft});
    return result;
}

}  // namespace Drovik
