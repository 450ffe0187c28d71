#pragma once
#include "core/BigInteger.h"
#include "engine/Vector3.h"

/// Shows a hit's damage number in place of the default "DMG_EFFECT" number.
class ITextDamageEffect {
public:
    virtual ~ITextDamageEffect() = default;
    virtual void PlayTextEffect(const Drovik::BigInteger& damage, engine::Vector3 pos) = 0;
};
