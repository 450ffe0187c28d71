/*
 * Composes a node's local position, rotation and scale with its parents' and turns world values
 * back into local ones. The local values are what is stored; a child's world position and rotation
 * are only cached, each with the chain stamp it was worked out at, so a change to a parent makes
 * them stale without visiting the children. For that to hold, a write to a local value must be
 * followed by Touch.
 */
#include "engine/Transform.h"

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/SameBits.h"
#include "engine/World.h"

namespace engine {
namespace {
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Transform* Transform::parent() const { return m_node->m_parent ? &m_node->m_parent->m_transform : nullptr; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SetParent(parent ? parent->node() : static_cast<Node*>(nullptr), worldPositionStays);
}

void Transform::SetParent(Node* parent, bool worldPositionStays) {
    // A node not yet in the scene goes on even with an unchanged parent, so that Reparent still
    // runs for it.
    if (parent == m_node->m_parent && m_node->m_inScene) return;
    if (parent && (parent == m_node || parent->IsChildOf(m_node))) return;  // would make a cycle
    // Read before Reparent: afterwards these would be worked out through the new parents.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    // The new stamp is newer than any before it, so a pose cached under the old parents cannot
    // match the new chain.
    Touch();
    m_node->world().Reparent(m_node, parent);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        if (Transform* p = this->parent()) {
            Vector3 ps = p->lossyScale();
            // World scale 2 under a parent of scale 4 stores 0.5; an axis the parent has at 0
            // stores 0.
            m_localScale = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)};
        } else {
            m_localScale = scale;
        }
        Touch();
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, local);
    return parent() ? parent()->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the parents first, then this node's position, rotation and scale: the reverse of
    // TransformPoint.
    Vector3 p = parent() ? parent()->InverseTransformPoint(world) : world;
    Vector3 q = m_localRotation.Inverse() * (p - m_localPosition);
    return {SafeDiv(q.x, m_localScale.x), SafeDiv(q.y, m_localScale.y), SafeDiv(q.z, m_localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return m_localPosition;
    const uint64_t stamp = chainStamp();
    if (m_positionStamp != stamp) {
        m_position = p->TransformPoint(m_localPosition);
        m_positionStamp = stamp;
    }
    return m_position;
}

void Transform::SetPosition(Vector3 p) {
    const Vector3 local = parent() ? parent()->InverseTransformPoint(p) : p;
    // Must come before the assignment, since it compares the new value with the position still
    // stored.
    if (m_placedByLayout) MovingUnderLayout(local);
    m_localPosition = local;
    Touch();
}

void Transform::MovingUnderLayout(Vector3 next) const {
    if (!SameBits(next, m_localPosition)) Canvas::LayoutChanged(m_node);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return m_localRotation;
    const uint64_t stamp = chainStamp();
    if (m_rotationStamp != stamp) {
        m_rotation = p->rotation() * m_localRotation;
        m_rotationStamp = stamp;
    }
    return m_rotation;
}

void Transform::SetRotation(Quaternion q) {
    m_localRotation = (parent() ? parent()->rotation().Inverse() * q : q).normalized();
    Touch();
}

Vector3 Transform::lossyScale() const {
    return parent() ? Vector3::Scale(parent()->lossyScale(), m_localScale) : m_localScale;
}

void Transform::SetUp(Vector3 direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), direction) );
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::Self) SetPosition(position() + rotation() * delta);
    else SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    if (space == Space::Self) {
        m_localRotation = (m_localRotation * q).normalized();
        Touch();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    SetRotation(Quaternion::LookRotation(worldTarget - position(), up));
}

}  // namespace engine
