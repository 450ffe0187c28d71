/*
 * Turns ids and levels into template names through one bounds-checked lookup.
 */
#include "state/PrefabConfig.h"

#include "engine/Log.h"

namespace Drovik {

namespace {

// Logs the caller's id, not the shifted index, so the message matches the table's numbering.
std::string At(const std::vector<std::string>& list, int64_t index, const char* what, int32_t id) {
    if (index >= 0 && index < static_cast<int64_t>(list.size())) return list[static_cast<size_t>(index)];
    engine::Log::Error(std::string("PrefabConfig: no template for ") + what + " " + std::to_string(id));
    return {};
}

}  // namespace

std::string PrefabConfig::GetShipPrefab(int32_t id) const {
    // Id 1 reads element 0, and id 0 becomes −1, which is logged. Widening before the subtraction
    // keeps the smallest id from overflowing.
    return At(shipPrefab, static_cast<int64_t>(id) - 1, "player ship", id);
}

std::string PrefabConfig::GetAircraftPrefab(int32_t id) const { return At(aircraftPrefabs, id, "aircraft", id); }

std::string PrefabConfig::GetMergeShipPrefab(int32_t level) const {
    return At(mergeShipPrefab, static_cast<int64_t>(level) - 1, "merge level", level);
}

}  // namespace Drovik
