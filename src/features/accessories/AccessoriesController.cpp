/*
 * Keeps two views of the equipped accessories in step: the saved record's slot map, and a vector
 * of live effect objects indexed by kind. BehaviourAwake has to run first, since the methods
 * dereference saveData. BehaviourStart then repairs the saved slots and clones their effects.
 * Later changes go through the record before Equip is called on the effects, and the red-dot
 * queries read only the record and the config table.
 */
#include "features/accessories/AccessoriesController.h"

#include <algorithm>
#include <string>

#include "core/NumberHelper.h"
#include "core/RandomUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "features/FeatureRecord.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoryComponents.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

namespace {

AccessoriesType KindOf(int32_t index) { return static_cast<AccessoriesType>(index); }
size_t IndexOf(AccessoriesType type) { return static_cast<size_t>(type); }
// Kinds reach this class as casts of stored integers, so the enum type alone proves nothing. -1
// and 7 are rejected, 0 to 6 pass.
bool IsKind(AccessoriesType type) {
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < AccessoriesController::KIND_COUNT;
}

}  // namespace

// Looks the table up afresh on each call and gives nullptr while the config or its data is absent,
// so callers test the result before using it.
const AccessoriesConfig* AccessoriesController::Table() {
    std::shared_ptr<const GameConfig> config = Config();
    return config && config->dataConfig ? config->dataConfig->accessoriesConfig.get() : nullptr;
}

void AccessoriesController::BehaviourAwake() {
    saveData = FeatureRecord::Load<AccessoriesSaveData>(ACCESSORIES_SAVE_DATA);
}

// CheckSlots comes before LoadAccessories so that ids it rejects are not cloned. KeepLoadedEffects
// comes last because it asks the loaded effect objects which stored values are theirs.
void AccessoriesController::BehaviourStart() {
    saveData->Init();
    const bool emptied = CheckSlots();
    LoadAccessories();
    if (emptied) KeepLoadedEffects();
}

bool AccessoriesController::CheckSlots() {
    bool emptied = false;
    auto& slots = saveData->dictEquipAccessories;
    // Unknown kinds go first, which leaves the later passes only slots from 0 to 6. erase returns
    // the next iterator, so the loop advances by itself only when it keeps a slot.
    for (auto it = slots.begin(); it != slots.end();) {
        if (IsKind(it->first)) {
            ++it;
            continue;
        }
        engine::Log::Warning("AccessoriesController: a saved slot of unknown kind " +
                             std::to_string(static_cast<int32_t>(it->first)) + " is dropped");
        it = slots.erase(it);
    }
    for (int32_t k = 0; k < KIND_COUNT; ++k)
        if (!slots.contains(KindOf(k))) slots.insert_or_assign(KindOf(k), AccessoriesSaveData::EMPTY_SLOT);
    const AccessoriesConfig* table = Table();
    // Without a table no id can be judged. The slots keep their ids, and the false result stops
    // the stored effect fields from being rebuilt.
    if (!table) {
        engine::Log::Error("AccessoriesController: no accessories table; the equipped accessories have no effect");
        return false;
    }
    for (auto& [type, equipped] : slots) {
        if (equipped < 0) continue;
        const AccessoriesData* row = table->GetAccessoriesData(equipped);
        // The order of the tests matters: row->type may be read only once the row is known to
        // exist. Id 1 is a Gem row, so finding it in the Hat slot gives "is of another kind" even
        // if it is owned.
        const char* fault = !row                                  ? "is not in the table"
                            : row->type != type                   ? "is of another kind"
                            : !saveData->IsObatinedItem(equipped) ? "is not owned"
                                                                  : nullptr;
        if (!fault) continue;
        engine::Log::Warning("AccessoriesController: saved accessory " + std::to_string(equipped) + " " + fault +
                             "; slot " + std::to_string(static_cast<int32_t>(type)) + " reads as empty");
        equipped = AccessoriesSaveData::EMPTY_SLOT;
        emptied = true;
    }
    return emptied;
}

void AccessoriesController::KeepLoadedEffects() {
    // This must be a full copy taken before ClearEffects, because KeepEffect reads the old values
    // from it while writing into the cleared record.
    const AccessoriesSaveData stored = *saveData;
    saveData->ClearEffects();
    for (const auto& ref : accessories)
        if (const BaseAccessories* effect = ref.get()) effect->KeepEffect(stored, *saveData);
    // All four refreshes are raised because this method does not know which kind of slot was
    // emptied, and so which readers hold outdated values.
    for (AccessoryRefresh refresh : {AccessoryRefresh::Stats, AccessoryRefresh::Fleet, AccessoryRefresh::Aircraft,
                                     AccessoryRefresh::Enemies})
        RaiseAccessoryRefresh(refresh);
}

// The new object becomes a child of this controller's node. A missing row and a missing effect
// component are both logged and give nullptr, which the callers store as a slot without a live
// effect.
BaseAccessories* AccessoriesController::Clone(int32_t accessoryId) {
    const AccessoriesConfig* table = Table();
    const AccessoriesData* row = table ? table->GetAccessoriesData(accessoryId) : nullptr;
    if (!row) {
        engine::Log::Warning("AccessoriesController: no accessory " + std::to_string(accessoryId) + " to equip");
        return nullptr;
    }
    engine::Node* clone = world().templates().Instantiate(row->prefab, node());
    BaseAccessories* effect = clone ? clone->GetComponent<BaseAccessories>() : nullptr;
    if (!effect) engine::Log::Warning("AccessoriesController: accessory " + std::to_string(accessoryId) + " has no effect template");
    return effect;
}

void AccessoriesController::LoadAccessories() {
    // Resets the vector to exactly KIND_COUNT null entries, so an index equals its kind even where
    // a slot is empty.
    accessories.assign(KIND_COUNT, nullptr);
    for (int32_t k = 0; k < KIND_COUNT; ++k) {
        const int32_t equipped = saveData->GetEquipAccessory(KindOf(k));
        if (equipped >= 0) accessories[static_cast<size_t>(k)] = Clone(equipped);
    }
}

// Picks a kind by weight first, then an accessory uniformly within that kind. An accessory's
// chance therefore depends on how many others of its kind are still left.
int32_t AccessoriesController::UnlockAccessories() {
    const AccessoriesConfig* table = Table();
    if (!table) return AccessoriesSaveData::EMPTY_SLOT;
    const AccessoriesUnlockData* step = table->GetAccessoriesUnlockData(saveData->unlockCount);
    std::vector<float> rates = step ? step->GetListRate() : std::vector<float>{};
    if (!step) engine::Log::Warning("AccessoriesConfig: no purchase step " + std::to_string(saveData->unlockCount));
    // Short weight lists are padded with 0 and long ones are cut: "50 30 20" becomes 50 30 20 0 0
    // 0 0.
    rates.resize(KIND_COUNT, 0);

    std::vector<std::vector<int32_t>> left(KIND_COUNT);
    std::vector<int32_t> open;
    float total = 0;
    for (int32_t k = 0; k < KIND_COUNT; ++k) {
        for (const AccessoriesData* row : table->GetAllAccessoriesData(KindOf(k)))
            if (!saveData->IsObatinedItem(row->id)) left[static_cast<size_t>(k)].push_back(row->id);
        float& weight = rates[static_cast<size_t>(k)];
        // A kind with nothing left must lose its weight, or the draw could land on an empty list.
        // With 50 30 20 and every Gem owned, the weights become 0 30 20 and total is 50.
        if (left[static_cast<size_t>(k)].empty() || weight < 0) weight = 0;
        if (!left[static_cast<size_t>(k)].empty()) open.push_back(k);
        total += weight;
    }
    if (open.empty()) {
        engine::Log::Warning("AccessoriesController: every accessory is owned; nothing to draw");
        return AccessoriesSaveData::EMPTY_SLOT;
    }
    int32_t kind = 0;
    // No open kind carries weight here, as when the purchase step is missing, so each open kind
    // gets an equal chance.
    if (total <= 0) {
        kind = RandomUtils::Sample(open);
    } else {
        kind = RandomUtils::WeightRandom(rates);
        // A draw at the very top of the range falls through to index 0; take the last weighted kind.
        if (kind < 0 || kind >= KIND_COUNT || rates[static_cast<size_t>(kind)] <= 0)
            for (int32_t k = KIND_COUNT - 1; k >= 0; --k)
                if (rates[static_cast<size_t>(k)] > 0) {
                    kind = k;
                    break;
                }
    }
    const int32_t drawn = RandomUtils::Sample(left[static_cast<size_t>(kind)]);
    // The accessory starts at level 1 with the table's kind, and that stored kind is what opens
    // its slot in IsUnlockSlot.
    saveData->listObtainedAccessories.emplace_back(drawn, 1, table->GetAccessoriesData(drawn)->type);
    return drawn;
}

void AccessoriesController::EquipAccessory(int32_t accessoryId, AccessoriesType type) {
    if (!IsKind(type)) {
        engine::Log::Warning("AccessoriesController: no slot of kind " + std::to_string(static_cast<int32_t>(type)));
        return;
    }
    // The vector is still empty if LoadAccessories has not run, and the last line indexes into it.
    if (accessories.size() != static_cast<size_t>(KIND_COUNT)) accessories.resize(KIND_COUNT);
    // The old effect is undone before the new one is applied, because a later UnEquip could reset
    // record fields that the new effect has just written.
    if (!saveData->isEmptySlot(type)) UnEquipAccessory(type);
    saveData->EquipAccessory(accessoryId, type);
    BaseAccessories* effect = Clone(accessoryId);
    if (effect) effect->Equip();
    accessories[IndexOf(type)] = effect;
}

void AccessoriesController::UnEquipAccessory(AccessoriesType type) {
    // GetEffect also guards the index used below: an invalid kind or a short vector gives nullptr
    // and ends the call.
    BaseAccessories* effect = GetEffect(type);
    if (!effect) return;
    effect->UnEquip();
    world().Destroy(effect->node());
    accessories[IndexOf(type)] = nullptr;
}

void AccessoriesController::UpgradeAccessories(int32_t accessoryId) {
    // The level must rise before the effects are applied again, or they would read the old one.
    // Cost and level cap are left to the caller.
    saveData->UpgradeAccessories(accessoryId);
    ReloadAccessoriesEffect();
}

void AccessoriesController::ReloadAccessoriesEffect() {
    // Equip runs here without an UnEquip in between, so an effect's Equip has to bear repetition
    // without adding its value twice.
    for (const auto& ref : accessories)
        if (BaseAccessories* effect = ref.get()) effect->Equip();
}

BaseAccessories* AccessoriesController::GetEffect(AccessoriesType type) const {
    const size_t index = IndexOf(type);
    // A negative kind turns into a huge index, but IsKind is tested before any access. The size
    // test covers the time before loading.
    return IsKind(type) && index < accessories.size() ? accessories[index].get() : nullptr;
}

bool AccessoriesController::IsHaveShellToBuy() const {
    if (saveData->unlockCount > LAST_DOTTED_PURCHASE) return false;
    const AccessoriesConfig* table = Table();
    const AccessoriesUnlockData* step = table ? table->GetAccessoriesUnlockData(saveData->unlockCount) : nullptr;
    return step && saveData->shell >= NumberHelper::ToBigInt(step->shell);
}

// The price sits in the row of the level to be reached: at level 399 row 400 is read, and at 400
// the answer is false. A balance equal to the price is enough.
bool AccessoriesController::IsHaveShellToUpgrade(int32_t accessoryId) const {
    const int32_t level = saveData->GetAccessoryLevel(accessoryId);
    if (level >= MAX_LEVEL_ACCESSORIES) return false;
    const AccessoriesConfig* table = Table();
    const AccessoriesUpgradeData* next = table ? table->GetLevelData(accessoryId, level + 1) : nullptr;
    return next && saveData->shell >= next->GetEnhanceCost();
}

bool AccessoriesController::IsHaveShellToUpgrade() const {
    return std::any_of(saveData->listObtainedAccessories.begin(), saveData->listObtainedAccessories.end(),
                       [this](const AccessoriesEquipData& owned) { return IsHaveShellToUpgrade(owned.id); });
}

bool AccessoriesController::IsHaveUnEquipSlot() const {
    for (int32_t k = 0; k < KIND_COUNT; ++k)
        if (IsUnEquipSlot(KindOf(k))) return true;
    return false;
}

// True only when an accessory of that kind is owned and none is equipped, so a player who owns
// nothing gets false for each kind.
bool AccessoriesController::IsUnEquipSlot(AccessoriesType type) const {
    return saveData->IsUnlockSlot(type) && saveData->GetEquipAccessory(type) < 0;
}

}  // namespace Drovik
