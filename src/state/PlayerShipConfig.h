#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "state/PlayerShipData.h"
#include "state/PlayerShipLevelData.h"
#include "state/ShipTalent.h"
#include "state/TalentData.h"

namespace Drovik {

/// The player ships (flagships): their level steps, the ships with their skills, talents and
/// unlock routes, and the talent icons.
class PlayerShipConfig : public BaseConfig {
public:
    /// Ship level answered for an experience above every row.
    static constexpr int32_t MAX_SHIP_LEVEL = 100;

    std::string docURL;
    std::vector<PlayerShipLevelData> data;
    std::vector<PlayerShipData> shipData;
    /// Ship experience one crystal gives, before the resource multipliers.
    int32_t expPerCrystal = 30;
    std::vector<TalentData> talentDatas;

    /// The icon of the talent's first row; empty (logged) for a talent without a row.
    std::string GetTalentSprite(ShipTalent talent) const;
    /// The level of the first row whose `exp` is at least `exp`; 100 when none.
    int32_t GetShipLevel(int32_t exp) const;
    /// `exp` of the level's first row, else of the last row; 0 (logged) for an empty table.
    int32_t GetExpBylevel(int32_t level) const;
    /// The first ship with that id; nullptr when none.
    const PlayerShipData* GetPlayerShipData(int32_t id) const;

    DROVIK_JSON_DECLARE(PlayerShipConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
