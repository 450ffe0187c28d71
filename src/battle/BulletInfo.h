#pragma once
#include "battle/BaseBulletInfo.h"

/// A flying bullet's record.
class BulletInfo : public BaseBulletInfo {
public:
    float speed = 0;

    DROVIK_JSON_DECLARE(BulletInfo)  // members listed in battle/BattleJson.cpp
};
