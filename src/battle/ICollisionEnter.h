#pragma once

namespace engine {
struct Collision2D;
}

/// Under an entity: receives the entity's physics contacts.
class ICollisionEnter {
public:
    virtual ~ICollisionEnter() = default;
    virtual void CollisionEnter(const engine::Collision2D& collision) = 0;
};
