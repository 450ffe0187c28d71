#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Layers.h"
#include "engine/RaycastHit2D.h"
#include "engine/Vector2.h"

namespace engine {

class Collider2D;
class World;

/// 2-D collision queries and contacts, without dynamics: nothing moves but by its transform.
/// Colliders join while active and enabled. Each fixed step the shapes follow the transforms and
/// pairs that begin to overlap are reported to both nodes' components.
/// Queries answer for the current world, see triggers and use the transforms as they are now.
class Physics2D {
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int32_t DEFAULT_RAYCAST_LAYERS = ~(1 << Layers::IGNORE_RAYCAST);
    static constexpr int32_t ALL_LAYERS = Layers::ALL;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// One fixed step: shapes follow the transforms, then pairs that begin to overlap call
    /// `OnTriggerEnter2D` (either collider a trigger) or `OnCollisionEnter2D` on both nodes.
    /// Callbacks may destroy, disable or add colliders; a pair is reported only while both of its
    /// colliders are still active and enabled, so one taken out by an earlier callback of the
    /// step gets no further contacts in it.
    void Step();

    // --- queries (current world) ---
    /// The nearest hit along the ray within `distance`, or an empty hit. A collider that
    /// contains the origin is a hit at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                                int32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = INFINITE_DISTANCE,
                                                int32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// A collider containing the point (the lowest z first), or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    /// Every collider containing the point, by z from the lowest.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int32_t layerMask = DEFAULT_RAYCAST_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int32_t layerMask = DEFAULT_RAYCAST_LAYERS);

    /// Colliders currently in the physics.
    int colliderCount() const;

private:
    friend class Collider2D;
    friend class Input;
    struct Impl;

    static Physics2D* Current();
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void MarkChanged();
    bool Contains(const Collider2D& collider, Vector2 point);
    /// The collider a press at `screenPoint` lands on through the main camera: the nearest to
    /// the camera, then the last in hierarchy order; "Ignore Raycast" is skipped.
    Collider2D* PointerTarget(Vector2 screenPoint);

    World& m_world;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
