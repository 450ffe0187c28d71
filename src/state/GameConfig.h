#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "engine/Color.h"
#include "modes/WaveConfig.h"
#include "state/DataConfig.h"
#include "state/IslandSpriteData.h"
#include "state/MergeShipConfig.h"
#include "state/PrefabConfig.h"
#include "state/VFXConfig.h"

namespace Drovik {

// Tables of other subsystems; include their headers where they are read.
class TapDamgeConfig;
class ShopSummonConfig;
class RewardConfig;
class CrateConfig;
class DailySpinConfig;

/// The root of the configuration registry, published in `Pool` by the data controller. A
/// default one has every table unset; `ConfigLoader` builds one with every table set.
class GameConfig : public BaseConfig {
public:
    std::shared_ptr<DataConfig> dataConfig;
    std::shared_ptr<PrefabConfig> prefabConfig;
    std::shared_ptr<VFXConfig> vfxConfig;
    std::shared_ptr<WaveConfig> waveConfig;
    std::shared_ptr<MergeShipConfig> mergeShipConfig;
    std::shared_ptr<ShopSummonConfig> shopSummonConfig;
    std::shared_ptr<RewardConfig> rewardConfig;
    std::shared_ptr<CrateConfig> crateConfig;
    std::shared_ptr<DailySpinConfig> dailySpinConfig;
    std::shared_ptr<TapDamgeConfig> tapDamgeConfig;
    /// Text colours under interactable and non-interactable buttons.
    engine::Color colorTextEnable = engine::Color::white();
    engine::Color colorTextDisable = engine::Color(0.6f, 0.6f, 0.6f, 1);
    /// The battle background sets; at least one is needed.
    std::vector<IslandSpriteData> islandSpriteData;
    /// The background set of the hydra expedition.
    IslandSpriteData hydraBackground;

    int32_t numBg() const { return static_cast<int32_t>(islandSpriteData.size()); }

    /// The background set in use for a background index: element index modulo `numBg`
    /// (negative indexes count from the end); nullptr (logged) when there is none.
    const IslandSpriteData* GetIslandSpriteData(int32_t bgIndex) const;

    /// Prepares the template registry's pools, when it is set.
    void CreatePool();

    // Only the root's own values; the tables come from their own files.
    DROVIK_JSON_DECLARE(GameConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
