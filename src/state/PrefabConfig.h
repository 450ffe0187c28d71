#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The object templates (names registered with the world's templates) of ships, enemies,
/// bosses and aircraft.
class PrefabConfig : public BaseConfig {
public:
    /// The player ships: ship id n is element n − 1.
    std::vector<std::string> shipPrefab;
    /// Enemies whose attack type is ranged, and the escorts of a boss fleet.
    std::string rangeEnemyPrefab;
    /// Enemies of any other attack type.
    std::string meleeEnemyPrefab;
    std::string bossPrefab;
    /// Aircraft: aircraft id n is element n.
    std::vector<std::string> aircraftPrefabs;
    std::string bossGemPrefab;
    std::string bossCrystalPrefab;
    std::string bossHydraPrefab;
    /// Merge ships: merge level n is element n − 1; the count is the highest merge level.
    std::vector<std::string> mergeShipPrefab;
    std::vector<std::string> bulletPrefabs;

    /// Nothing to prepare: these templates' pools fill on demand.
    void CreatePool() {}

    /// The template of player ship `id`; empty (logged) when the list lacks it.
    std::string GetShipPrefab(int32_t id) const;
    /// The template of aircraft `id`; empty (logged) when the list lacks it.
    std::string GetAircraftPrefab(int32_t id) const;
    /// The template of merge level `level`; empty (logged) when the list lacks it.
    std::string GetMergeShipPrefab(int32_t level) const;
    /// The highest merge level.
    int32_t maxMergeLevel() const { return static_cast<int32_t>(mergeShipPrefab.size()); }

    DROVIK_JSON_DECLARE(PrefabConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
