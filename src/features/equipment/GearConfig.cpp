/*
 * Answers look-ups in the weapon and armour lists and, when TIDEWAR_DEV_TOOLS is defined, rebuilds
 * both from a sheet. The weapon and armour methods come in pairs that share a helper and differ in
 * the list they pass. Row and item pointers lead into the lists' own storage, so they hold only
 * until weapons or armors is replaced, as LoadFromGoogleDoc does.
 */
#include "features/equipment/GearConfig.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>
#endif

#include "engine/Log.h"

namespace Drovik {

namespace {

const GearData* Find(const std::vector<GearData>& list, int32_t id) {
    for (const GearData& item : list)
        if (item.id == id) return &item;
    return nullptr;
}

std::vector<const GearData*> ByGrade(const std::vector<GearData>& list, Grade grade) {
    std::vector<const GearData*> found;
    for (const GearData& item : list)
        if (item.grade == grade) found.push_back(&item);
    return found;
}

// A null from GetLevelData is kept, so the result lines up index by index with ByGrade for the
// same grade.
std::vector<const GearUpgradeData*> RowsByGrade(const std::vector<GearData>& list, int32_t grade, int32_t level) {
    std::vector<const GearUpgradeData*> rows;
    for (const GearData& item : list)
        if (static_cast<int32_t>(item.grade) == grade) rows.push_back(item.GetLevelData(level));
    return rows;
}

std::string SpriteAt(const std::vector<std::string>& sprites, int32_t id, const char* list) {
    if (sprites.empty() || id < 0) {
        engine::Log::Warning(std::string("GearConfig: no sprite in ") + list + " for id " + std::to_string(id));
        return {};
    }
    // Wraps, so a list shorter than the catalogue still gives a picture: id 7 with 5 sprites takes
    // index 2. The test above keeps the divisor from being 0 and the cast from turning a negative
    // id into a huge one.
    return sprites[static_cast<size_t>(id) % sprites.size()];
}

}  // namespace

const GearData* GearConfig::FindLogged(const std::vector<GearData>& list, int32_t id, const char* what) const {
    const GearData* item = Find(list, id);
    // The report carries the kind of item, since the same id can exist in one list and be absent
    // from the other.
    if (!item) m_missing.Report(what, id);
    return item;
}

const GearUpgradeData* GearConfig::GetWeaponsDataByLevel(int32_t id, int32_t level) const {
    const GearData* item = FindLogged(weapons, id, "weapon");
    return item ? item->GetLevelData(level) : nullptr;
}

const GearUpgradeData* GearConfig::GetArmorDataByLevel(int32_t id, int32_t level) const {
    const GearData* item = FindLogged(armors, id, "armor");
    return item ? item->GetLevelData(level) : nullptr;
}

const GearData* GearConfig::GetWeaponsData(int32_t id) const { return Find(weapons, id); }

const GearData* GearConfig::GetArmorData(int32_t id) const { return Find(armors, id); }

std::optional<Grade> GearConfig::GetWeaponRarity(int32_t id) const {
    const GearData* item = FindLogged(weapons, id, "weapon");
    return item ? std::optional<Grade>(item->grade) : std::nullopt;
}

std::optional<Grade> GearConfig::GetArmorRarity(int32_t id) const {
    const GearData* item = FindLogged(armors, id, "armor");
    return item ? std::optional<Grade>(item->grade) : std::nullopt;
}

std::vector<const GearData*> GearConfig::GetWeaponInfoByRarity(Grade grade) const { return ByGrade(weapons, grade); }

std::vector<const GearData*> GearConfig::GetArmorInfoByRarity(Grade grade) const { return ByGrade(armors, grade); }

std::vector<const GearUpgradeData*> GearConfig::GetWeaponDataByRarity(int32_t id, int32_t level) const {
    return RowsByGrade(weapons, id, level);
}

std::vector<const GearUpgradeData*> GearConfig::GetArmorDataByRarity(int32_t id, int32_t level) const {
    return RowsByGrade(armors, id, level);
}

std::string GearConfig::GetWeaponSpr(int32_t id) const { return SpriteAt(listSpriteWeapon, id, "listSpriteWeapon"); }

std::string GearConfig::GetArmorSpr(int32_t id) const { return SpriteAt(listSpriteArmor, id, "listSpriteArmor"); }

const GearTypeData* GearConfig::GetGearTypeData(GearType type) const {
    for (const GearTypeData& row : gearTypeDatas)
        if (row.type == type) return &row;
    return nullptr;
}

#if defined(TIDEWAR_DEV_TOOLS)
std::string GearConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    // Zero-based indices, one less than the sheet's row numbers: NAMES 2 is row 3 and FIRST_LEVEL
    // 4 is row 5.
    constexpr size_t GRADES = 0, EFFECTS = 1, NAMES = 2, FIRST_LEVEL = 4;
    // Where each item's cells are: its list, its place there, its block and its equipped effect.
    struct Column {
        bool weapon;
        // An index, not a pointer, because the lists can reallocate while items are still being
        // added.
        size_t index;
        size_t block;
        size_t equipped;
    };
    try {
        std::vector<GearData> newWeapons;
        std::vector<GearData> newArmors;
        std::vector<Column> columns;
        for (size_t c : SheetCells::NamedColumns(rows, NAMES)) {
            const size_t block = SheetCells::BlockColumn(rows, EFFECTS, c, OWNED_EFFECT);
            // With the block at column 4, a name in column 5 is a weapon and one in column 6 an
            // armour; both read their equipped effect from column 5. The c > block test keeps the
            // unsigned subtraction from wrapping.
            const bool weapon = c > block && (c - block) % 2 == 1;
            std::vector<GearData>& list = weapon ? newWeapons : newArmors;
            GearData& item = list.emplace_back();
            // The id is the place in the item's own list, so weapons and armours each count from 0
            // and the order of columns fixes the ids.
            item.id = static_cast<int32_t>(list.size() - 1);
            item.grade = SheetCells::GradeOf(rows, GRADES, block);
            item.name = SheetCells::Text(rows, NAMES, c);
            columns.push_back({weapon, list.size() - 1, block, weapon ? c : c - 1});
        }
        if (columns.empty()) return "the sheet names no item in row 3";
        const std::vector<size_t> levelRows = SheetCells::LevelRows(rows, FIRST_LEVEL, 1);
        if (levelRows.empty()) return "the sheet has no level rows from row 5";
        for (size_t r : levelRows) {
            GearUpgradeData row;
            SheetCells::ReadLevel(rows, r, row);
            for (const Column& column : columns) {
                // The one row object is reused: cost and level hold for the whole sheet row, while
                // both effects are overwritten for each item before the copy is stored.
                row.ownedEffect = SheetCells::Text(rows, r, column.block);
                row.equippedEffect = SheetCells::Text(rows, r, column.equipped);
                (column.weapon ? newWeapons : newArmors)[column.index].levels.push_back(row);
            }
        }
        // Reached only after the whole sheet has been read, so an early return or a throw leaves
        // the old lists in place.
        weapons = std::move(newWeapons);
        armors = std::move(newArmors);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
