#pragma once
#include <cstdint>
#include <vector>

#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "features/research/SalvageItemSaveData.h"

namespace Drovik {

/// The saved layout of the salvage area in progress; level 0 while none was saved.
class SalvageLevelSaveData {
public:
    int32_t level = 0;
    int32_t pattern = 0;
    BigInteger totalGem;
    BigInteger totalGold;
    BigInteger totalCrystal;
    std::vector<SalvageItemSaveData> itemRemain;
    std::vector<SalvageItemSaveData> itemGot;

    DROVIK_JSON_DECLARE(SalvageLevelSaveData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
