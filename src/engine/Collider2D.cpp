#include "engine/Collider2D.h"

#include "engine/Physics2D.h"
#include "engine/World.h"

namespace engine {

// OnDisable always runs before a collider is freed; this only guards against a path that skips it.
Collider2D::~Collider2D() {
    if (m_physics) m_physics->Unregister(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    Changed();
}

void Collider2D::SetIsTrigger(bool value) {
    m_isTrigger = value;
    Changed();
}

bool Collider2D::OverlapPoint(Vector2 point) const { return m_physics && m_physics->Contains(*this, point); }

void Collider2D::OnEnable() { world().physics().Register(this); }

void Collider2D::OnDisable() {
    if (m_physics) m_physics->Unregister(this);
}

void Collider2D::Changed() {
    if (m_physics) m_physics->MarkChanged();
}

}  // namespace engine
