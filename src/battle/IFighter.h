#pragma once
#include "engine/Vector3.h"

class EntityController;

/// An attacker. The finders search from `FighterPos` and ask `CheckCanAttack` which entities
/// its side (and its vetoes) allow.
class IFighter {
public:
    virtual ~IFighter() = default;
    /// The world position of the fighter's object.
    virtual engine::Vector3 FighterPos() = 0;
    virtual bool CheckCanAttack(EntityController* entity) = 0;
};
