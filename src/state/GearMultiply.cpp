/*
 * Adds the owned and equipped effects of the player's gear to a neutral 100, giving one percent
 * factor for attack and one for hit points. An equipped effect that cannot be looked up counts as
 * 0, so the owned effects still hold.
 */
#include "state/GearMultiply.h"

#include <memory>
#include <string>

#include "features/equipment/GearConfig.h"
#include "state/BattleSaveData.h"
#include "state/ContributorTables.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

/// The equipped item's equipped effect at its level; 0 with nothing equipped, and (reported)
/// for an equipped id not owned or without its row.
BigInteger Equipped(int32_t id, const std::shared_ptr<ItemSaveData>& owned, const GearData* (GearConfig::*item)(int32_t) const,
                    const char* what) {
    // Every negative id counts as an empty slot, which is normal and goes unreported.
    if (id < 0) return 0;
    const GearConfig* table = ContributorTables::Gear();
    if (!table) return 0;
    // The member pointer lets weapons and armours share this lookup.
    const GearData* data = (table->*item)(id);
    const GearUpgradeData* row = owned && data ? data->GetLevelData(owned->level) : nullptr;
    if (!row) {
        MissingRowLog::Report(std::string("GearMultiply: no row for the equipped ") + what + " " + std::to_string(id) +
                              (owned ? " at level " + std::to_string(owned->level) : std::string(", not owned")) +
                              "; its equipped effect adds nothing");
        return 0;
    }
    return row->GetEquippedEffect();
}

}  // namespace

BigInteger GearMultiply::GetAtkMultiplyValue() const {
    std::shared_ptr<BattleSaveData> record = BattleData();
    // The effects are summed, not multiplied: 30 from owned weapons and 50 from the equipped one
    // give 180.
    return record->OwnedEffectWeapons() + 100 +
           Equipped(record->equippedItem.weaponId, record->GetWeaponEquipped(), &GearConfig::GetWeaponsData, "weapon");
}

BigInteger GearMultiply::GetHpMultiplyValue() const {
    std::shared_ptr<BattleSaveData> record = BattleData();
    return record->OwnedEffectArmors() + 100 +
           Equipped(record->equippedItem.armorId, record->GetArmorEquipped(), &GearConfig::GetArmorData, "armour");
}

}  // namespace Drovik
