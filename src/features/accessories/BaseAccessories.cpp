/*
 * Supplies what the accessory effects compute from: a table value at the accessory's current
 * level, a count of equipped aircraft by tag, and the pass over live enemies. Effects combine the
 * first two and store the result through the record. No result is cached here, so a changed level
 * or slot reaches the record only when an effect's Equip runs again.
 */
#include "features/accessories/BaseAccessories.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/AircraftController.h"
#include "battle/EntityController.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/MissingRowLog.h"

namespace Drovik {

// Returns a reference, so an effect's write lands in the shared record itself; the accessories
// data must already exist.
AccessoriesSaveData& BaseAccessories::Record() { return *accessoriesData(); }

BigInteger BaseAccessories::Bonus(int32_t id) {
    // Held for the whole call, as `table` and `row` are raw pointers into it.
    std::shared_ptr<const GameConfig> config = Config();
    const AccessoriesConfig* table =
        config && config->dataConfig ? config->dataConfig->accessoriesConfig.get() : nullptr;
    const int32_t level = Record().GetAccessoryLevel(id);
    const AccessoriesUpgradeData* row = table ? table->GetLevelData(id, level) : nullptr;
    if (!row || row->equippedEffect.empty()) {
        MissingRowLog::Report("BaseAccessories: accessory " + std::to_string(id) + " has no effect value at level " +
                              std::to_string(level) + "; it reads 0");
        return 0;
    }
    return row->GetEquippedEffect();
}

int32_t BaseAccessories::CountAircraft(AircraftTags tag) {
    GamePlayGroup* group = GamePlay();
    // Without a battle group the count is 0, so tag-dependent effects write 0.
    if (!group) return 0;
    std::shared_ptr<const GameConfig> config = Config();
    const AircraftConfig* table = config && config->dataConfig ? config->dataConfig->aircraftConfig.get() : nullptr;
    int32_t count = 0;
    for (const auto& ref : group->aircrafts) {
        const EntityController* entity = ref.get();
        const AircraftController* aircraft = entity ? entity->node()->GetComponent<AircraftController>() : nullptr;
        if (!aircraft) continue;
        // The catalogue's tags for the slot's aircraft: an aircraft equipped in this very call
        // has not started yet, so its own list is still empty.
        const std::vector<AircraftTags>* listed = table ? table->GetAircraftTags(entity->id) : nullptr;
        // The aircraft's own list serves only when the catalogue or its row is missing; an empty
        // catalogue list still wins.
        const std::vector<AircraftTags>& tags = listed ? *listed : aircraft->tags;
        // Stops at the first match, so a repeated tag adds one. Two Patrol aircraft and a Bonus of
        // 5 make CrossNecklace write 10.
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) ++count;
    }
    return count;
}

void BaseAccessories::UpdateEnemies() {
    Drovik::WaveController* waves = Wave();
    if (!waves) return;
    // A copy: an enemy that re-reads its stats may leave the list.
    const std::vector<engine::Ref<EntityController>> live = waves->enemies;
    for (const auto& ref : live)
        if (EntityController* enemy = ref.get()) enemy->UpdateStats();
}

}  // namespace Drovik
