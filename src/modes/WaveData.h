#pragma once
#include <cstdint>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One main level: four waves of `enemyCount` enemies, then a boss with its escort. Numbers
/// held as text are big integers in the suffix form.
class WaveData {
public:
    /// The player level this row serves.
    int32_t id = 0;
    /// Level and stage shown on the HUD.
    int32_t level = 0;
    int32_t stage = 0;
    int32_t enemyCount = 0;
    int32_t bossId = 0;
    int32_t bossFleet = 0;
    std::string bossHp = "0";
    std::string bossAtk = "0";
    /// Every wave enemy and escort ship.
    std::string enemyHp = "0";
    std::string enemyAtk = "0";
    int32_t enemyId = 0;
    /// Gold per killed enemy, and the base of the offline gold.
    std::string enemyGold = "0";

    DROVIK_JSON_DECLARE(WaveData)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
