#include "state/RecordRanges.h"

#include <algorithm>
#include <sstream>

#include "core/BigInteger.h"
#include "engine/Log.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerSecret.h"
#include "state/PrefabConfig.h"

namespace Drovik::RecordRanges {
namespace {

/// Moves `value` into [low, high] and logs the move.
template <class N>
void Clamp(const std::string& key, const std::string& field, N& value, const N& low, const N& high) {
    const N corrected = value < low ? low : high < value ? high : value;
    if (corrected == value) return;
    std::ostringstream line;
    line << "Stored record \"" << key << "\": " << field << " " << value << " is out of range; it is now "
         << corrected;
    engine::Log::Warning(line.str());
    value = corrected;
}

template <class N>
void AtLeast(const std::string& key, const std::string& field, N& value, const N& low) {
    if (value < low) Clamp(key, field, value, low, low);
}

const MergeShipConfig* MergeShips(const GameConfig* config) { return config ? config->mergeShipConfig.get() : nullptr; }

}  // namespace

void Check(PlayerSecret& record, const GameConfig* config, const std::string& key) {
    // Below the first fleet-size row there is no price to show.
    const MergeShipConfig* ships = MergeShips(config);
    if (ships && !ships->DataFleetGem.empty())
        AtLeast(key, "upFleetCount", record.upFleetCount, ships->DataFleetGem.front().count);
}

void Check(BattleSaveData& record, const GameConfig* config, const std::string& key) {
    const MergeShipConfig* ships = MergeShips(config);
    if (!ships) return;
    // Past the last price row the prices grow on their own; below the first there is none.
    if (!ships->DataCost.empty()) {
        AtLeast(key, "buyShipCount", record.buyShipCount, ships->DataCost.front().count);
        AtLeast(key, "mergeShipCount", record.mergeShipCount, ships->DataCost.front().count);
    }
    // A board ship is one of the merge levels that has both its row and its template.
    int32_t levels = static_cast<int32_t>(ships->Data.size());
    if (config->prefabConfig) levels = std::min(levels, config->prefabConfig->maxMergeLevel());
    if (levels > 0)
        for (auto& [slot, level] : record.dictSaveMergeShip)
            Clamp(key, "dictSaveMergeShip[" + std::to_string(slot) + "]", level, 1, levels);
}

}  // namespace Drovik::RecordRanges
