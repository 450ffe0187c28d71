#pragma once
#include "battle/BaseSuicideEffect.h"
#include "battle/FollowEntityInfoSuicideInfo.h"

/// Self-damage that grows with its entity's armour, magic resistance and current hit points.
class FollowEntityInfoSuicideEffect : public BaseSuicideEffect<FollowEntityInfoSuicideInfo> {
public:
    RealDamge GetRealDamage() override;
};
