#include "features/aircraft/AircraftConfig.h"

#include "engine/Log.h"

namespace Drovik {

const AircraftData* AircraftConfig::GetAircraftData(int32_t id) const {
    for (const AircraftData& aircraft : aircrafts)
        if (aircraft.id == id) return &aircraft;
    return nullptr;
}

const AircraftData* AircraftConfig::FindLogged(int32_t id) const {
    const AircraftData* aircraft = GetAircraftData(id);
    if (!aircraft) m_missing.Report("aircraft", id);
    return aircraft;
}

const AircraftUpgradeData* AircraftConfig::GetAircraftDataByLevel(int32_t id, int32_t level) const {
    const AircraftData* aircraft = FindLogged(id);
    return aircraft ? aircraft->GetLevelData(level) : nullptr;
}

std::optional<Grade> AircraftConfig::GetAircraftRarity(int32_t id) const {
    const AircraftData* aircraft = FindLogged(id);
    return aircraft ? std::optional<Grade>(aircraft->grade) : std::nullopt;
}

const std::vector<AircraftTags>* AircraftConfig::GetAircraftTags(int32_t id) const {
    const AircraftData* aircraft = FindLogged(id);
    return aircraft ? &aircraft->tags : nullptr;
}

std::vector<const AircraftData*> AircraftConfig::GetAircraftInfoByRarity(Grade grade) const {
    std::vector<const AircraftData*> found;
    for (const AircraftData& aircraft : aircrafts)
        if (aircraft.grade == grade) found.push_back(&aircraft);
    return found;
}

std::vector<const AircraftUpgradeData*> AircraftConfig::GetAircraftByRarity(int32_t id, int32_t level) const {
    std::vector<const AircraftUpgradeData*> rows;
    for (const AircraftData& aircraft : aircrafts)
        if (static_cast<int32_t>(aircraft.grade) == id) rows.push_back(aircraft.GetLevelData(level));
    return rows;
}

std::string AircraftConfig::GetAircraftSpr(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= listAircraftSpr.size()) {
        engine::Log::Warning("AircraftConfig: no sprite at index " + std::to_string(id));
        return {};
    }
    return listAircraftSpr[static_cast<size_t>(id)];
}

std::string AircraftConfig::GetAircraftSprite(int32_t id) const {
    if (listAircraftSpr.empty() || id < 0) {
        engine::Log::Warning("AircraftConfig: no sprite for id " + std::to_string(id));
        return {};
    }
    return listAircraftSpr[static_cast<size_t>(id) % listAircraftSpr.size()];
}

const AircraftSlotUnlockData* AircraftConfig::GetUnlockData(int32_t slot) const {
    for (const AircraftSlotUnlockData& row : unlockData)
        if (row.slot == slot) return &row;
    return nullptr;
}

}  // namespace Drovik
