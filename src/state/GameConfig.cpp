/*
 * Picks a background set by a wrapping index and forwards pool creation.
 */
#include "state/GameConfig.h"

#include "engine/Log.h"

namespace Drovik {

const IslandSpriteData* GameConfig::GetIslandSpriteData(int32_t bgIndex) const {
    if (islandSpriteData.empty()) {
        engine::Log::Error("GameConfig: no background set");
        return nullptr;
    }
    const int32_t count = numBg();
    // C++ remainders keep the sign, so the count is added: with 4 sets, -1 gives 3.
    return &islandSpriteData[static_cast<size_t>(((bgIndex % count) + count) % count)];
}

void GameConfig::CreatePool() {
    if (prefabConfig) prefabConfig->CreatePool();
}

}  // namespace Drovik
