#pragma once
#include "core/BigInteger.h"

class RealDamge;

/// On a struck entity: extra damage added to every hit it takes, before blocks.
class IEffectDamage {
public:
    virtual ~IEffectDamage() = default;
    virtual Drovik::BigInteger EffectDamage(const RealDamge& damage) = 0;
};
