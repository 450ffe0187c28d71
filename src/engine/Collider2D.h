#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class Physics2D;

/// A 2-D shape on a node for contacts, ray casts and presses. It joins the world's physics while
/// active and enabled; its world shape follows the node's position, z rotation and scale.
/// Changes to a collider or its transform are seen by queries at once and by contacts at the
/// next fixed step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// The shape's centre in the node's local space.
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    /// A trigger reports `OnTriggerEnter2D` instead of `OnCollisionEnter2D`.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value);

    /// True when the world point lies inside this collider; false while it is not in the physics.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    /// Subclasses call this when a shape parameter changes.
    void Changed();

private:
    friend class Physics2D;
    Vector2 m_offset{};
    bool m_isTrigger = false;
    // Registration: the physics it joined (it outlives every node of its world) and its slot there.
    Physics2D* m_physics = nullptr;
    int m_slot = -1;
};

}  // namespace engine
