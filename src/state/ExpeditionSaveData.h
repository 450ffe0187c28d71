#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "state/KeyData.h"

namespace Drovik {

/// The next level of each expedition kind and its keys.
class ExpeditionSaveData {
public:
    int32_t bossLevel = 1;
    int32_t crystalLevel = 1;
    int32_t baseSiegeLevel = 1;
    int32_t hydraAssaultLevel = 1;
    KeyData bossKey;
    KeyData crystalKey;
    KeyData siegeKey;
    KeyData hydraKey;

    DROVIK_JSON_DECLARE(ExpeditionSaveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
