#pragma once

/// Told on every multi-target attack call of the fighter below it, also when the fighter's
/// timer let no attack through.
class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void Attack() = 0;
};
