#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Vector3.h"

class EntityController;
class FightInfo;

namespace engine {
class Transform;
}

/// An attacker. The finders search from `FighterPos` and ask `CheckCanAttack` which entities
/// its side (and its vetoes) allow; the attackers' behaviours call `Attack`, which the
/// fighter's own timer gates.
class IFighter {
public:
    virtual ~IFighter() = default;
    /// The world position of the fighter's object.
    virtual engine::Vector3 FighterPos() = 0;
    virtual bool CheckCanAttack(EntityController* entity) = 0;

    // A fighter without a record (a stand-in) answers these neutrally.
    /// The installed record; none before one is installed.
    virtual std::shared_ptr<FightInfo> fightInfo() { return nullptr; }
    virtual void SetFightInfo(std::shared_ptr<FightInfo> /*value*/) {}
    virtual float minAttackRange() { return 0; }
    virtual float maxAttackRange() { return 0; }
    /// Seconds between attacks.
    virtual float TimeDelay() { return 0; }
    virtual int32_t numTarget() { return 1; }
    /// One attack on one target, when the timer allows it. The pointer is used during the call
    /// only.
    virtual void Attack(engine::Transform* /*target*/) {}
    /// One attack on several targets, when the timer allows it.
    virtual void Attack(const std::vector<engine::Transform*>& /*targets*/) {}
};
