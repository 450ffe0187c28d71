#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/equipment/GearData.h"
#include "features/equipment/GearType.h"
#include "features/equipment/GearTypeData.h"
#include "features/equipment/Grade.h"
#include "features/equipment/MissingIdLog.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The weapons and armours the player can own, one row per item level, with their pictures.
/// Weapon and armour ids are separate spaces, each 0, 1, 2 ... in list order; item id + 1 is
/// what five maxed copies of item id fuse into.
///
/// Look-ups walk the lists in stored order and answer the first match. An id the catalogue
/// lacks (a save from an older table) answers none and is logged once.
class GearConfig : public BaseConfig {
public:
    static constexpr std::string_view OWNED_EFFECT = "Owned Effect";
    static constexpr std::string_view EQUIPPED_EFFECT = "Equipped Effect";

    std::vector<GearData> weapons;
    std::vector<GearData> armors;
    /// Sprite names; item id shows the entry at id modulo the count.
    std::vector<std::string> listSpriteWeapon;
    std::vector<std::string> listSpriteArmor;
    std::vector<GearTypeData> gearTypeDatas;
    std::string docURL;

    /// The item's row of that level; nullptr for an unknown id or a level without a row.
    const GearUpgradeData* GetWeaponsDataByLevel(int32_t id, int32_t level) const;
    const GearUpgradeData* GetArmorDataByLevel(int32_t id, int32_t level) const;
    /// The item, or nullptr (not logged: asking is how callers test for it).
    const GearData* GetWeaponsData(int32_t id) const;
    const GearData* GetArmorData(int32_t id) const;
    /// The item's grade; none for an unknown id.
    std::optional<Grade> GetWeaponRarity(int32_t id) const;
    std::optional<Grade> GetArmorRarity(int32_t id) const;
    /// Every item of that grade, in catalogue order (a new list of the catalogue's rows).
    std::vector<const GearData*> GetWeaponInfoByRarity(Grade grade) const;
    std::vector<const GearData*> GetArmorInfoByRarity(Grade grade) const;
    /// For every item of grade `id`, its row at `level` (nullptr where it has none).
    std::vector<const GearUpgradeData*> GetWeaponDataByRarity(int32_t id, int32_t level) const;
    std::vector<const GearUpgradeData*> GetArmorDataByRarity(int32_t id, int32_t level) const;
    /// The sprite at id modulo the list's length; "" (logged) for an empty list or a negative id.
    std::string GetWeaponSpr(int32_t id) const;
    std::string GetArmorSpr(int32_t id) const;
    /// The badge row of a type, or nullptr.
    const GearTypeData* GetGearTypeData(GearType type) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import: rebuilds `weapons` and `armors` from the designers' sheet (rows and
    /// columns as the sheet counts them). Row 1 names each block's grade above the "Owned
    /// Effect" of row 2; row 3 names the items from column C, an odd number of columns right of
    /// their block a weapon, else an armour; rows 5 on are the levels (A the cost, B the level,
    /// the block's column the owned effect, the weapon's own column or the column left of the
    /// armour the equipped effect). The failure's message, or empty; on
    /// failure the lists are as they were.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(GearConfig)  // members listed in features/equipment/EquipmentJson.cpp

private:
    const GearData* FindLogged(const std::vector<GearData>& list, int32_t id, const char* what) const;

    MissingIdLog m_missing{"GearConfig"};
};

}  // namespace Drovik
