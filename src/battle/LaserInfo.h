#pragma once
#include "battle/BaseBulletInfo.h"

/// A laser's record.
class LaserInfo : public BaseBulletInfo {
public:
    /// Seconds between the laser's ticks.
    float timeDelayHit = 0;

    DROVIK_JSON_DECLARE(LaserInfo)  // members listed in battle/BattleJson.cpp
};
