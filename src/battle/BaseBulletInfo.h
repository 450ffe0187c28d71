#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

/// What every bullet record carries: its visual, its recycling delay and an area size.
class BaseBulletInfo {
public:
    virtual ~BaseBulletInfo() = default;

    /// Name of a visual under the resource folder "Bullet/".
    std::string objectShoot;
    std::string objectEndShoot;
    /// Seconds an ended or off-screen bullet waits before it is recycled.
    float timeDestroy = 0;
    float aoe = 0;

    DROVIK_JSON_DECLARE(BaseBulletInfo)  // members listed in battle/BattleJson.cpp
};
