/*
 * Answers lookups in the flagship tables by scanning from the front, so the first matching row
 * wins and row order matters.
 */
#include "state/PlayerShipConfig.h"

#include "engine/Log.h"

namespace Drovik {

std::string PlayerShipConfig::GetTalentSprite(ShipTalent talent) const {
    for (const TalentData& row : talentDatas)
        if (row.talent == talent) return row.icon;
    engine::Log::Error("PlayerShipConfig: no icon row for talent " + std::to_string(static_cast<int32_t>(talent)));
    return {};
}

// Relies on rows sorted by rising `exp`: with 10 for level 1 and 30 for level 2, 10 answers 1 and
// 11 answers 2.
int32_t PlayerShipConfig::GetShipLevel(int32_t exp) const {
    for (const PlayerShipLevelData& row : data)
        if (row.exp >= exp) return row.level;
    return MAX_SHIP_LEVEL;
}

int32_t PlayerShipConfig::GetExpBylevel(int32_t level) const {
    for (const PlayerShipLevelData& row : data)
        if (row.level == level) return row.exp;
    if (data.empty()) {
        engine::Log::Error("PlayerShipConfig: the ship level table is empty");
        return 0;
    }
    // A level without a row gets the last row's experience; `back()` needs the empty check above.
    return data.back().exp;
}

const PlayerShipData* PlayerShipConfig::GetPlayerShipData(int32_t id) const {
    for (const PlayerShipData& row : shipData)
        if (row.id == id) return &row;
    // The pointer leads into `shipData`, so it must not outlive a change to that vector.
    return nullptr;
}

}  // namespace Drovik
