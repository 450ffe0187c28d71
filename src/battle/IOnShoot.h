#pragma once

class RealDamge;

namespace engine {
class Node;
class Transform;
}  // namespace engine

/// A hook of a shooting entity, told of every shot before the bullet flies. The record is the
/// shot's own: a hook may change it.
class IOnShoot {
public:
    virtual ~IOnShoot() = default;
    virtual void OnShoot(engine::Node* bullet, engine::Transform* target, RealDamge& realDamage) = 0;
};
