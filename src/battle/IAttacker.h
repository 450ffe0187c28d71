#pragma once

class RealDamge;

namespace engine {
class Node;
}

/// The attacker's hook, run after its hit was delivered to `target`. The record is the one the
/// target took: read it, never change it.
class IAttacker {
public:
    virtual ~IAttacker() = default;
    virtual void MoreAttack(engine::Node* target, const RealDamge& damage) = 0;
};
