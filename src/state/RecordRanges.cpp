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
    // An equipped id the record does not own is an empty slot, never another item.
    auto owned = [](const std::vector<std::shared_ptr<ItemSaveData>>& owns, int32_t id) {
        return std::any_of(owns.begin(), owns.end(), [id](const auto& item) { return item && item->id == id; });
    };
    auto equipped = [&](const std::string& field, int32_t& id, const std::vector<std::shared_ptr<ItemSaveData>>& owns) {
        if (id == EquippedItem::NONE || owned(owns, id)) return;
        engine::Log::Warning("Stored record \"" + key + "\": " + field + " " + std::to_string(id) +
                             " is not an owned item; the slot is now empty");
        id = EquippedItem::NONE;
    };
    equipped("equippedItem.weaponId", record.equippedItem.weaponId, record.weaponOwns);
    equipped("equippedItem.armorId", record.equippedItem.armorId, record.armorOwns);
    for (size_t i = 0; i < record.equippedItem.aircrafts.size(); ++i)
        equipped("equippedItem.aircrafts[" + std::to_string(i) + "]", record.equippedItem.aircrafts[i],
                 record.aircraftOwns);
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
