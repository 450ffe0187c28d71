#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ShootInfo.h"
#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "modes/EnemyShip.h"

namespace Drovik {

/// The enemy and boss kinds, and the shot record every enemy (and the hydra) starts from.
class EnemyConfig : public BaseConfig {
public:
    std::vector<EnemyShip> enemies;
    std::vector<EnemyShip> bosses;
    std::shared_ptr<ShootInfo> shootInfoDefault = std::make_shared<ShootInfo>();

    /// The first enemy (boss) row with that id; nullptr when none.
    const EnemyShip* GetEnemyData(int32_t id) const;
    const EnemyShip* GetBossData(int32_t id) const;

    DROVIK_JSON_DECLARE(EnemyConfig)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
