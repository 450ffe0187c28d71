#pragma once
#include <cstdint>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Node;

enum class Space { Self, World };

/// A node's place in the world: local position, rotation and scale, composed through the parents.
/// Part of its node (same instance id and lifetime), not a separate component.
class Transform {
public:
    explicit Transform(Node* owner) : m_node(owner) {}

    Node* node() const { return m_node; }
    Transform* parent() const;
    /// Re-parents the node; with `worldPositionStays` the world position, rotation and scale are kept.
    /// nullptr makes the node a scene root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(Node* parent, bool worldPositionStays = true);

    // --- local values ---
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) {
        if (m_placedByLayout) MovingUnderLayout(p);
        m_localPosition = p;
        Touch();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q.normalized(); Touch(); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; Touch(); }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_localRotation = Quaternion::Euler(e); Touch(); }

    // --- world values ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale, ignoring rotation's shear (the product of the local scales).
    Vector3 lossyScale() const;

    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns the node so its local +y points along `direction`.
    void SetUp(Vector3 direction);
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

    /// A layout component (a grid, a fitter) sets this position: from now on a move of it makes
    /// its canvas lay out again, which puts it back.
    void MarkPlacedByLayout() { m_placedByLayout = true; }

    /// Grows with every change to any transform; caches of world poses (physics) compare it
    /// to know they are stale without walking the scene.
    static uint64_t changeCount() { return s_changes; }
    /// Grows with every change to a watched transform: a cache that watches the chains it keeps
    /// poses of sees no change while only other transforms move (bullets without a collider).
    static uint64_t watchedChangeCount() { return s_watchedChanges; }
    /// Counts this transform's changes in `watchedChangeCount` from now on; for good, since
    /// a stale watch only costs a needless refresh.
    void Watch() const { m_watched = true; }
    /// The newest change stamp of this transform and its parents: it grows exactly when the
    /// world pose may have changed, so a cache can skip the transforms that stayed put.
    uint64_t chainStamp() const {
        uint64_t s = m_stamp;
        for (const Transform* p = parent(); p; p = p->parent()) s = p->m_stamp > s ? p->m_stamp : s;
        return s;
    }

private:
    friend class World;
    /// Marks this transform changed (its node moved in the tree, for one).
    void Touch() {
        m_stamp = ++s_changes;
        if (m_watched) ++s_watchedChanges;
    }
    /// Tells the canvases above when `next` differs from the local position.
    void MovingUnderLayout(Vector3 next) const;

    inline static uint64_t s_changes = 0;
    inline static uint64_t s_watchedChanges = 0;
    static constexpr uint64_t NEVER = ~uint64_t{0};
    uint64_t m_stamp = 0;  // the change count at this transform's last change
    Node* m_node;
    bool m_placedByLayout = false;
    mutable bool m_watched = false;
    Vector3 m_localPosition{};
    Quaternion m_localRotation{};
    Vector3 m_localScale{1, 1, 1};
    // World pose of a child, kept with the chain stamp it was worked out at.
    mutable uint64_t m_positionStamp = NEVER;
    mutable uint64_t m_rotationStamp = NEVER;
    mutable Vector3 m_position{};
    mutable Quaternion m_rotation{};
};

}  // namespace engine
