#pragma once
#include "battle/EntityInfo.h"
#include "battle/SuicideEffectInfo.h"

/// Self-damage that grows with the entity's own armour, magic resistance and hit points: one
/// factor record per damage part.
class FollowEntityInfoSuicideInfo : public SuicideEffectInfo {
public:
    EntityInfo physicPercent;
    EntityInfo magicPercent;
    EntityInfo purePercent;
};
