#pragma once
#include "battle/FightInfo.h"

/// An attacker stat change: a percent of the fighter's numbers plus flat numbers.
class FightEffectInfo {
public:
    FightInfo percent;
    FightInfo effect;
};
