#pragma once
#include "battle/DamageEffect.h"

/// Extra damage taken per hit, part by part.
class MoreDamgeEffectInfo {
public:
    DamageEffect physicDamage;
    DamageEffect magicDamage;
    DamageEffect pureDamage;
};
