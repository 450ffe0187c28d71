#include "engine/Physics2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/Collision2D.h"
#include "engine/LiveComponents.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {
namespace {
// A shape of zero size makes the distance tests degenerate; anything smaller is this small.
constexpr float MIN_EXTENT = 1e-4f;
// Rays without a finite length stop this far past the farthest collider.
constexpr float RAY_MARGIN = 1.0f;

b2Transform Identity() {
    b2Transform t;
    t.SetIdentity();
    return t;
}
// Shapes are kept in world coordinates, so every Box2D call takes the identity transform.
const b2Transform IDENTITY = Identity();

float PlanarLength(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

enum class Kind { Box, Circle };

// One collider's world shape, refreshed from its transform.
struct Body {
    Collider2D* collider = nullptr;
    BoxCollider2D* box = nullptr;
    CircleCollider2D* circle = nullptr;
    uint32_t seq = 0;          // registration order: ties and callbacks follow it
    int32 proxy = b2_nullNode; // none while the pose is not finite
    bool warned = false;
    b2PolygonShape boxShape;
    b2CircleShape circleShape;
    b2AABB aabb{b2Vec2(0, 0), b2Vec2(0, 0)};
    float z = 0;
    uint64_t stamp = 0;        // the transform chain's stamp at the last sync

    const b2Shape& shape() const {
        return box ? static_cast<const b2Shape&>(boxShape) : static_cast<const b2Shape&>(circleShape);
    }
    bool inTree() const { return proxy != b2_nullNode; }
    // A point that is not a number would pass Box2D's "not outside any edge" test.
    bool Contains(Vector2 p) const {
        return std::isfinite(p.x) && std::isfinite(p.y) && shape().TestPoint(IDENTITY, {p.x, p.y});
    }
};

uint64_t PairKey(uint32_t lowSeq, uint32_t highSeq) { return (static_cast<uint64_t>(lowSeq) << 32) | highSeq; }

Vector2 ContactPoint(const Body& a, const Body& b) {
    b2Manifold m;
    m.pointCount = 0;
    b2WorldManifold wm;
    if (a.box && b.box) {
        b2CollidePolygons(&m, &a.boxShape, IDENTITY, &b.boxShape, IDENTITY);
        wm.Initialize(&m, IDENTITY, a.boxShape.m_radius, IDENTITY, b.boxShape.m_radius);
    } else if (a.box) {
        b2CollidePolygonAndCircle(&m, &a.boxShape, IDENTITY, &b.circleShape, IDENTITY);
        wm.Initialize(&m, IDENTITY, a.boxShape.m_radius, IDENTITY, b.circleShape.m_radius);
    } else if (b.box) {
        b2CollidePolygonAndCircle(&m, &b.boxShape, IDENTITY, &a.circleShape, IDENTITY);
        wm.Initialize(&m, IDENTITY, b.boxShape.m_radius, IDENTITY, a.circleShape.m_radius);
    } else {
        b2CollideCircles(&m, &a.circleShape, IDENTITY, &b.circleShape, IDENTITY);
        wm.Initialize(&m, IDENTITY, a.circleShape.m_radius, IDENTITY, b.circleShape.m_radius);
    }
    if (m.pointCount > 0) {
        b2Vec2 sum = wm.points[0];
        for (int i = 1; i < m.pointCount; ++i) sum += wm.points[i];
        return {sum.x / static_cast<float>(m.pointCount), sum.y / static_cast<float>(m.pointCount)};
    }
    b2Vec2 mid = 0.5f * (a.aabb.GetCenter() + b.aabb.GetCenter());  // deep inside: no clipped points
    return {mid.x, mid.y};
}

std::vector<int> HierarchyPath(const Node* n) {
    std::vector<int> path;
    for (; n; n = n->parent()) path.push_back(n->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Depth first: an ancestor comes before its descendants, earlier siblings before later ones.
bool HierarchyBefore(const Node* a, const Node* b) {
    auto pa = HierarchyPath(a), pb = HierarchyPath(b);
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

struct Hit {
    RaycastHit2D hit;
    uint32_t seq;
};

// A pair that began to overlap this step, held by Refs: callbacks may destroy either collider.
struct NewContact {
    uint32_t lowSeq, highSeq;
    Ref<Collider2D> a, b;
    bool trigger;
    Vector2 point;
};
}  // namespace

struct Physics2D::Impl {
    b2DynamicTree tree;
    std::vector<Body> bodies;            // a collider's `m_slot` indexes it
    std::unordered_set<uint64_t> contacts;  // pairs overlapping at the last step, by registration seq
    uint32_t nextSeq = 1;
    // Shapes are refreshed lazily: when a transform of a collider's chain (all are watched) or a
    // collider changed since the last refresh.
    uint64_t syncedAt = 0;
    bool stale = true;
    bool boundsStale = false;  // a shape left: `bounds` is worked out again, the shapes kept
    // The union of every shape's box, so rays of unbounded length can be given a finite one.
    b2AABB bounds{b2Vec2(0, 0), b2Vec2(0, 0)};
    bool hasBounds = false;

    Body& BodyOf(int32 proxy) { return bodies[static_cast<Collider2D*>(tree.GetUserData(proxy))->m_slot]; }

    void Sync(Body& b) {
        Collider2D& c = *b.collider;
        const Transform& t = c.node()->transform();
        // A chain changes only by moving one of its own transforms, so watching today's chain
        // also sees a new parent come.
        for (const Transform* link = &t; link; link = link->parent()) link->Watch();
        const Vector2 off = c.offset();
        // Three points of the collider's frame: exact under any parent chain, mirroring included.
        const Vector3 centre = t.TransformPoint({off.x, off.y, 0});
        const Vector3 ex = t.TransformPoint({off.x + 1, off.y, 0}) - centre;
        const Vector3 ey = t.TransformPoint({off.x, off.y + 1, 0}) - centre;
        const float sx = PlanarLength(ex), sy = PlanarLength(ey);
        const b2Vec2 at{centre.x, centre.y};
        bool finite = std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(centre.z) &&
                      std::isfinite(sx) && std::isfinite(sy);
        if (finite && b.box) {
            const Vector2 size = b.box->size();
            const float hx = std::max(std::fabs(size.x) * sx * 0.5f, MIN_EXTENT);
            const float hy = std::max(std::fabs(size.y) * sy * 0.5f, MIN_EXTENT);
            const float angle = sx > 0 ? std::atan2(ex.y, ex.x) : 0.0f;
            finite = std::isfinite(hx) && std::isfinite(hy);
            if (finite) {
                b.boxShape.SetAsBox(hx, hy, at, angle);
                b.boxShape.m_radius = 0;  // Box2D's skin would make boxes touch before they meet
            }
        } else if (finite) {
            const float r = std::max(std::fabs(b.circle->radius()) * std::max(sx, sy), MIN_EXTENT);
            finite = std::isfinite(r);
            b.circleShape.m_p = at;
            b.circleShape.m_radius = r;
        }
        if (!finite) {
            if (b.inTree()) tree.DestroyProxy(b.proxy);
            b.proxy = b2_nullNode;
            if (!b.warned) Log::Warning("collider left out of physics, its position is not finite: " + c.name());
            b.warned = true;
            return;
        }
        b.z = centre.z;
        b.shape().ComputeAABB(&b.aabb, IDENTITY, 0);
        if (b.inTree()) tree.MoveProxy(b.proxy, b.aabb, b2Vec2_zero);
        else b.proxy = tree.CreateProxy(b.aabb, b.collider);
        if (hasBounds) bounds.Combine(b.aabb);
        else bounds = b.aabb;
        hasBounds = true;
    }

    void SyncAll() {
        hasBounds = false;
        for (Body& b : bodies) {
            // Only moved colliders are re-shaped: bullets that move and cast in turn would
            // otherwise rebuild every shape before every cast.
            const uint64_t chain = b.collider->node()->transform().chainStamp();
            if (!stale && b.inTree() && chain == b.stamp) {
                if (hasBounds) bounds.Combine(b.aabb);
                else bounds = b.aabb;
                hasBounds = true;
                continue;
            }
            Sync(b);
            b.stamp = chain;
        }
        syncedAt = Transform::watchedChangeCount();
        stale = boundsStale = false;
    }

    void EnsureSynced() {
        if (stale || boundsStale || syncedAt != Transform::watchedChangeCount()) SyncAll();
    }

    // --- overlap ---

    std::vector<const Body*> BodiesAt(Vector2 point, int32_t mask) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
        struct Query {
            Impl* impl;
            b2Vec2 p;
            int32_t mask;
            std::vector<const Body*> found;
            bool QueryCallback(int32 proxy) {
                const Body& b = impl->BodyOf(proxy);
                if (Layers::InMask(b.collider->node()->layer(), mask) && b.shape().TestPoint(IDENTITY, p))
                    found.push_back(&b);
                return true;
            }
        } q{this, {point.x, point.y}, mask, {}};
        b2AABB box{q.p, q.p};
        tree.Query(&q, box);
        return std::move(q.found);
    }

    std::vector<const Body*> BodiesTouching(const b2Shape& probe, int32_t mask) {
        struct Query {
            Impl* impl;
            const b2Shape* probe;
            int32_t mask;
            std::vector<const Body*> found;
            bool QueryCallback(int32 proxy) {
                const Body& b = impl->BodyOf(proxy);
                if (Layers::InMask(b.collider->node()->layer(), mask) &&
                    b2TestOverlap(probe, 0, &b.shape(), 0, IDENTITY, IDENTITY))
                    found.push_back(&b);
                return true;
            }
        } q{this, &probe, mask, {}};
        b2AABB box;
        probe.ComputeAABB(&box, IDENTITY, 0);
        tree.Query(&q, box);
        return std::move(q.found);
    }

    static std::vector<Collider2D*> ByDepth(std::vector<const Body*> found) {
        std::sort(found.begin(), found.end(), [](const Body* a, const Body* b) {
            return a->z != b->z ? a->z < b->z : a->seq < b->seq;
        });
        std::vector<Collider2D*> out;
        out.reserve(found.size());
        for (const Body* b : found) out.push_back(b->collider);
        return out;
    }

    // --- rays ---

    std::vector<Hit> Cast(Vector2 origin, Vector2 direction, float distance, int32_t mask, bool nearestOnly) {
        const Vector2 dir = direction.normalized();
        std::vector<Hit> hits;
        for (const Body* b : BodiesAt(origin, mask))
            hits.push_back({{b->collider, b->collider->node(), origin, -dir, 0.0f}, b->seq});
        if (nearestOnly && !hits.empty()) return hits;
        const float wanted = distance > 0 ? distance : 0.0f;  // NaN and negatives reach nowhere
        if (dir == Vector2::zero() || wanted == 0 || !hasBounds || !std::isfinite(origin.x) ||
            !std::isfinite(origin.y))
            return hits;
        float reach = 0;
        for (b2Vec2 corner : {bounds.lowerBound, bounds.upperBound, b2Vec2{bounds.lowerBound.x, bounds.upperBound.y},
                              b2Vec2{bounds.upperBound.x, bounds.lowerBound.y}})
            reach = std::max(reach, Vector2::Distance(origin, {corner.x, corner.y}));
        const float length = std::min(wanted, reach + RAY_MARGIN);

        struct Query {
            Impl* impl;
            int32_t mask;
            bool nearestOnly;
            float length;
            std::vector<Hit>* hits;
            float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
                const Body& b = impl->BodyOf(proxy);
                if (!Layers::InMask(b.collider->node()->layer(), mask)) return -1;
                // Box2D's shape casts miss a shape that holds the ray's start, except a circle
                // whose edge it is on: those are the distance-0 hits found above.
                b2RayCastOutput out;
                if (!b.shape().RayCast(&out, input, IDENTITY, 0)) return -1;
                if (out.fraction == 0 && b.shape().TestPoint(IDENTITY, input.p1)) return -1;
                b2Vec2 p = input.p1 + out.fraction * (input.p2 - input.p1);
                hits->push_back({{b.collider, b.collider->node(), {p.x, p.y}, {out.normal.x, out.normal.y},
                                  out.fraction * length},
                                 b.seq});
                return nearestOnly ? out.fraction : -1;  // a nearest-only cast looks no farther
            }
        } q{this, mask, nearestOnly, length, &hits};
        b2RayCastInput input;
        input.p1 = {origin.x, origin.y};
        input.p2 = {origin.x + dir.x * length, origin.y + dir.y * length};
        input.maxFraction = 1;
        tree.RayCast(&q, input);
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.seq < b.seq;
        });
        return hits;
    }

    // --- contacts ---

    std::vector<NewContact> FindNewContacts() {
        struct Query {
            Impl* impl;
            const Body* self;
            std::unordered_set<uint64_t>* now;
            std::vector<NewContact>* fresh;
            bool QueryCallback(int32 proxy) {
                const Body& other = impl->BodyOf(proxy);
                // Each pair once, from its earlier-registered side; a node never touches itself.
                if (other.seq <= self->seq || other.collider->node() == self->collider->node()) return true;
                if (!b2TestOverlap(&self->shape(), 0, &other.shape(), 0, IDENTITY, IDENTITY)) return true;
                const uint64_t key = PairKey(self->seq, other.seq);
                now->insert(key);
                if (impl->contacts.count(key)) return true;
                const bool trigger = self->collider->isTrigger() || other.collider->isTrigger();
                fresh->push_back({self->seq, other.seq, Ref<Collider2D>(self->collider),
                                  Ref<Collider2D>(other.collider), trigger,
                                  trigger ? Vector2{} : ContactPoint(*self, other)});
                return true;
            }
        };
        std::unordered_set<uint64_t> now;
        std::vector<NewContact> fresh;
        for (const Body& b : bodies) {
            if (!b.inTree()) continue;
            Query q{this, &b, &now, &fresh};
            tree.Query(&q, b.aabb);
        }
        contacts.swap(now);
        std::sort(fresh.begin(), fresh.end(), [](const NewContact& x, const NewContact& y) {
            return x.lowSeq != y.lowSeq ? x.lowSeq < y.lowSeq : x.highSeq < y.highSeq;
        });
        return fresh;
    }

    static bool Live(const Ref<Collider2D>& c) { return c && c->isActiveAndEnabled(); }

    // Both colliders are checked again before every call: an earlier callback may have destroyed
    // or disabled one (a spent bullet recycled by the first enemy it hit must not hit a second).
    static void Report(const NewContact& c, const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        if (!Live(self) || !Live(other)) return;
        ForEachLiveComponent(*self->node(), [&](Component& receiver) {
            if (!Live(self) || !Live(other)) return;
            Collider2D* own = self.get();
            Collider2D* hit = other.get();
            if (c.trigger) receiver.OnTriggerEnter2D(hit);
            else receiver.OnCollisionEnter2D(Collision2D{hit, own, hit->node(), c.point});
        });
    }
};

Physics2D::Physics2D(World& world) : m_world(world), m_impl(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() {
    for (Body& b : m_impl->bodies) {
        b.collider->m_physics = nullptr;
        b.collider->m_slot = -1;
    }
}

Physics2D* Physics2D::Current() {
    World* w = World::Current();
    return w ? &w->physics() : nullptr;
}

int Physics2D::colliderCount() const { return static_cast<int>(m_impl->bodies.size()); }

void Physics2D::Register(Collider2D* collider) {
    if (!collider || collider->m_physics) return;
    Body b;
    b.collider = collider;
    b.box = dynamic_cast<BoxCollider2D*>(collider);
    b.circle = dynamic_cast<CircleCollider2D*>(collider);
    if (!b.box && !b.circle) {
        Log::Error("collider of unknown shape left out of physics: " + collider->name());
        return;
    }
    b.seq = m_impl->nextSeq++;
    collider->m_physics = this;
    collider->m_slot = static_cast<int>(m_impl->bodies.size());
    m_impl->bodies.push_back(b);
    m_impl->Sync(m_impl->bodies.back());
}

void Physics2D::Unregister(Collider2D* collider) {
    if (!collider || collider->m_physics != this) return;
    auto& bodies = m_impl->bodies;
    const size_t slot = static_cast<size_t>(collider->m_slot);
    if (bodies[slot].inTree()) m_impl->tree.DestroyProxy(bodies[slot].proxy);
    if (slot + 1 != bodies.size()) {
        bodies[slot] = bodies.back();
        bodies[slot].collider->m_slot = static_cast<int>(slot);
    }
    bodies.pop_back();
    collider->m_physics = nullptr;
    collider->m_slot = -1;
    m_impl->boundsStale = true;  // they may shrink
    // Its pairs leave `contacts` at the next step; a later registration gets a new seq, so
    // re-enabling an overlapping collider reports the pair again.
}

void Physics2D::MarkChanged() { m_impl->stale = true; }

bool Physics2D::Contains(const Collider2D& collider, Vector2 point) {
    if (collider.m_physics != this) return false;
    m_impl->EnsureSynced();
    const Body& b = m_impl->bodies[static_cast<size_t>(collider.m_slot)];
    return b.inTree() && b.Contains(point);
}

void Physics2D::Step() {
    m_impl->EnsureSynced();
    for (const NewContact& c : m_impl->FindNewContacts()) {
        Impl::Report(c, c.a, c.b);
        Impl::Report(c, c.b, c.a);
    }
}

Collider2D* Physics2D::PointerTarget(Vector2 screenPoint) {
    Camera* camera = Camera::main(m_world);
    if (!camera) return nullptr;
    m_impl->EnsureSynced();
    // The press is a ray from the camera's plane; each collider is tested where the ray
    // crosses its own depth, so a perspective camera picks correctly too.
    const Vector3 start = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const Vector3 ray = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1}) - start;
    if (!(std::fabs(ray.z) >= 1e-6f)) return nullptr;  // looking along the plane, or not a number
    const Body* best = nullptr;
    float bestDepth = 0;
    for (const Body& b : m_impl->bodies) {
        if (!b.inTree() || !Layers::InMask(b.collider->node()->layer(), DEFAULT_RAYCAST_LAYERS)) continue;
        const float depth = (b.z - start.z) / ray.z;
        if (depth < 0) continue;  // behind the camera
        const Vector3 at = start + ray * depth;
        if (!b.Contains({at.x, at.y})) continue;
        if (!best || depth < bestDepth ||
            (depth == bestDepth && HierarchyBefore(best->collider->node(), b.collider->node()))) {
            best = &b;
            bestDepth = depth;
        }
    }
    return best ? best->collider : nullptr;
}

// ---------------------------------------------------------------- static queries

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    Physics2D* p = Current();
    if (!p) return {};
    p->m_impl->EnsureSynced();
    auto hits = p->m_impl->Cast(origin, direction, distance, layerMask, true);
    if (hits.empty()) return {};
    return std::min_element(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
               return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.seq < b.seq;
           })->hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int32_t layerMask) {
    Physics2D* p = Current();
    if (!p) return {};
    p->m_impl->EnsureSynced();
    std::vector<RaycastHit2D> out;
    for (const Hit& h : p->m_impl->Cast(origin, direction, distance, layerMask, false)) out.push_back(h.hit);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    Physics2D* p = Current();
    if (!p) return {};
    p->m_impl->EnsureSynced();
    return Impl::ByDepth(p->m_impl->BodiesAt(point, layerMask));
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int32_t layerMask) {
    Physics2D* p = Current();
    if (!p || !(radius >= 0) || !std::isfinite(center.x) || !std::isfinite(center.y)) return {};
    p->m_impl->EnsureSynced();
    b2CircleShape probe;
    probe.m_p = {center.x, center.y};
    probe.m_radius = std::max(radius, MIN_EXTENT);
    return Impl::ByDepth(p->m_impl->BodiesTouching(probe, layerMask));
}

}  // namespace engine
