#include "features/equipment/GearConfig.h"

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
    return sprites[static_cast<size_t>(id) % sprites.size()];
}

}  // namespace

const GearData* GearConfig::FindLogged(const std::vector<GearData>& list, int32_t id, const char* what) const {
    const GearData* item = Find(list, id);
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

}  // namespace Drovik
