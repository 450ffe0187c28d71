#pragma once

class RealDamge;

/// A sub-effect that deals damage from a record handed to it.
class IDamageEffect {
public:
    virtual ~IDamageEffect() = default;
    virtual void SetRealDamage(const RealDamge& damage) = 0;
};
