#pragma once
#include "battle/BulletInfo.h"

/// An arc bullet's record.
class ArcBulletInfo : public BulletInfo {
public:
    /// Subtracted from the vertical speed every physics step; the shooter sets it per shot.
    float height = 0;

    DROVIK_JSON_DECLARE(ArcBulletInfo)  // members listed in battle/BattleJson.cpp
};
