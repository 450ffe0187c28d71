#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "modes/WaveData.h"

namespace Drovik {

/// The main levels, one row per player level.
class WaveConfig : public BaseConfig {
public:
    std::vector<WaveData> waveData;
    std::string docURL;

    /// The first row whose `id` is the player level; nullptr when none.
    const WaveData* GetWaveData(int32_t level) const;
    /// The first row with those `level` and `stage` fields; nullptr when none.
    const WaveData* GetWaveData(int32_t level, int32_t stage) const;
    /// The highest `stage` among the rows of that `level` field; 0 when none.
    int32_t GetMaxWave(int32_t level) const;

    DROVIK_JSON_DECLARE(WaveConfig)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
