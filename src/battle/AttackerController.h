#pragma once
#include "engine/Component.h"

class RealDamge;

namespace engine {
class Node;
}

/// What delivers a hit. Every damage-dealing object carries one: melee fighters and bullets.
class AttackerController : public engine::Component {
public:
    /// `Hit` on every `IHit` under the target, in order, then `MoreAttack` on every `IAttacker`
    /// under this object. The record is handed on read-only.
    void AttackTarget(engine::Node* target, const RealDamge& damage);
};
