#pragma once
#include <memory>

#include "core/BigInteger.h"

class AttackerController;
class RealDamge;
namespace engine {
class Component;
class Transform;
}

/// What the rammer and the melee attacker share: the wave's enemy attack and the delivery.
class MeleeFighterRules {
public:
    /// The enemy attack of the player's level row; 0 (logged) without a row.
    static Drovik::BigInteger WaveEnemyAtk();
    /// The attacker on `self`'s object, looked up when `cached` is empty.
    static AttackerController* FindAttacker(engine::Component* self, AttackerController* cached);
    /// Hands the hit to the attacker; nothing for an empty target.
    static void Deliver(AttackerController* attacker, engine::Transform* target, const RealDamge& damage);
};
