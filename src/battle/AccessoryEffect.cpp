/*
 * Turns an accessory id into the effect value of its current level. The equipped check comes
 * first, so an accessory in no slot returns early and is not reported as a missing row.
 */
#include "battle/AccessoryEffect.h"

#include <memory>
#include <string>

#include "core/_BaseBehaviour.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/MissingRowLog.h"

std::optional<Drovik::BigInteger> AccessoryEffect::WhileEquipped(int32_t id) {
    std::shared_ptr<Drovik::AccessoriesSaveData> record = Drovik::_BaseBehaviour::accessoriesData();
    if (!record->IsEquipAccessories(id)) return std::nullopt;
    const int32_t level = record->GetAccessoryLevel(id);
    std::shared_ptr<const Drovik::GameConfig> config = Drovik::_BaseBehaviour::Config();
    // A missing config, data config or table ends up as a null row, so all of them share the one
    // report and the empty result below.
    const Drovik::AccessoriesConfig* table =
        config && config->dataConfig ? config->dataConfig->accessoriesConfig.get() : nullptr;
    const Drovik::AccessoriesUpgradeData* row = table ? table->GetLevelData(id, level) : nullptr;
    if (!row) {
        Drovik::MissingRowLog::Report("AccessoryEffect: no level row for accessory " + std::to_string(id) +
                                      " at level " + std::to_string(level) + "; its battle effect is off");
        return std::nullopt;
    }
    return row->GetEquippedEffect();
}
