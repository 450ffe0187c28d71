#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "state/PlayerShipSkillData.h"
#include "state/PlayerShipTalentData.h"
#include "state/PlayerShipUnlockData.h"
#include "state/ShipGrade.h"

namespace Drovik {

/// One player ship (flagship) of the ship table.
class PlayerShipData {
public:
    int32_t id = 0;
    /// Sprite name of the sprite catalogue.
    std::string image;
    ShipGrade grade = ShipGrade::A;
    PlayerShipSkillData skillData;
    std::vector<PlayerShipTalentData> talents;
    PlayerShipUnlockData unlockData;

    DROVIK_JSON_DECLARE(PlayerShipData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
