/*
 * Answers wave lookups by scanning the rows in table order, so the first match wins when rows
 * repeat. The rows need no sorting, and returned pointers refer into `waveData`, so changing that
 * vector can invalidate them.
 */
#include "modes/WaveConfig.h"

#include <algorithm>

namespace Drovik {

const WaveData* WaveConfig::GetWaveData(int32_t level) const {
    for (const WaveData& row : waveData)
        if (row.id == level) return &row;
    return nullptr;
}

const WaveData* WaveConfig::GetWaveData(int32_t level, int32_t stage) const {
    for (const WaveData& row : waveData)
        if (row.level == level && row.stage == stage) return &row;
    return nullptr;
}

int32_t WaveConfig::GetMaxWave(int32_t level) const {
    int32_t most = 0;
    for (const WaveData& row : waveData)
        if (row.level == level) most = std::max(most, row.stage);
    return most;
}

}  // namespace Drovik
