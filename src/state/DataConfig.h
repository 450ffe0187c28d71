#pragma once
#include <memory>

#include "core/BaseConfig.h"
#include "modes/EnemyConfig.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/SalvageConfig.h"
#include "state/LevelSelectConfig.h"
#include "state/PlayerConfig.h"
#include "state/PlayerShipConfig.h"
#include "state/UpgradeConfig.h"
#include "state/VipAdsConfig.h"

namespace Drovik {

// The progression features' tables; include their headers where they are read.
class GearConfig;
class AircraftConfig;
class MissionConfig;
class BlessingConfig;
class ResearchConfig;
class DailyQuestConfig;
class MasteryConfig;
class TraitConfig;
class AccessoriesConfig;

/// The feature tables of the registry. Filled at start-up by `ConfigLoader`: every field is
/// then set (a table that failed to load is its empty default).
class DataConfig : public BaseConfig {
public:
    std::shared_ptr<EnemyConfig> enemyConfig;
    std::shared_ptr<PlayerConfig> playerConfig;
    std::shared_ptr<UpgradeConfig> statConfig;
    std::shared_ptr<GearConfig> gearConfig;
    std::shared_ptr<AircraftConfig> aircraftConfig;
    std::shared_ptr<PlayerShipConfig> playerShipConfig;
    std::shared_ptr<LevelSelectConfig> levelSelectConfig;
    std::shared_ptr<ExpeditionsConfig> expeditionConfig;
    std::shared_ptr<MissionConfig> missionConfig;
    std::shared_ptr<BlessingConfig> blessingConfig;
    std::shared_ptr<VipAdsConfig> vipAdsConfig;
    std::shared_ptr<ResearchConfig> researchConfig;
    std::shared_ptr<SalvageConfig> salvageConfig;
    std::shared_ptr<DailyQuestConfig> dailyQuestConfig;
    std::shared_ptr<MasteryConfig> masteryConfig;
    std::shared_ptr<TraitConfig> traitConfig;
    std::shared_ptr<AccessoriesConfig> accessoriesConfig;
};

}  // namespace Drovik
