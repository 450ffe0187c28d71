/*
 * Tests the 2D physics from the outside: ray casts and overlap queries, the world shapes of
 * colliders, contact callbacks and layer masks. Queries are static calls without a world argument
 * and must reflect a move, disable or destroy at once. Contacts are found only in fixed steps, so
 * those tests place or move colliders, call World::Step and then read what the listener components
 * recorded. The recorded data lives outside the world, and is declared before it so that it is
 * destroyed later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Collision2D.h"
#include "engine/Layers.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Quaternion.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float EPS = 1e-4f;
// One Step of this length runs one fixed step. A Step of half the length runs none by itself, but
// two of them add up to one, which the contact tests rely on.
constexpr double FIXED = 0.02;

// The box is centred on the given position, so a 1 by 1 box at x = 5 spans 4.5 to 5.5. The layer
// must be a known name, since NameToLayer answers -1 for others.
Node* Box(World& w, const std::string& name, Vector3 at, Vector2 size = {1, 1}, const char* layer = "Default") {
    Node* n = w.CreateNode(name);
    n->transform().SetPosition(at);
    n->SetLayer(Layers::NameToLayer(layer));
    n->AddComponent<BoxCollider2D>()->SetSize(size);
    return n;
}

Node* Circle(World& w, const std::string& name, Vector3 at, float radius, const char* layer = "Default") {
    Node* n = w.CreateNode(name);
    n->transform().SetPosition(at);
    n->SetLayer(Layers::NameToLayer(layer));
    n->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return n;
}

// What contact callbacks reported, kept outside the world.
struct Contacts {
    std::vector<std::string> triggers;    // "receiver<-other"
    std::vector<std::string> collisions;  // "receiver<-other"
    // Filled together with collisions, so the same index in both describes the same callback.
    std::vector<Collision2D> details;
};

struct Listener : Component {
    // Points to data the test owns, which must outlive the component.
    Contacts* out;
    explicit Listener(Contacts* o) : out(o) {}
    void OnTriggerEnter2D(Collider2D* other) override { out->triggers.push_back(name() + "<-" + other->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        out->collisions.push_back(name() + "<-" + c.node->name());
        out->details.push_back(c);
    }
};

// Moves its node by a fixed amount every fixed step.
struct Mover : Component {
    Vector3 velocity;
    explicit Mover(Vector3 v) : velocity(v) {}
    // Applied once per fixed step without scaling by time, so the velocity is a distance per step,
    // not per second.
    void FixedUpdate() override { transform().Translate(velocity, Space::World); }
};

}  // namespace

// ---------------------------------------------------------------- ray casts

// Along +x from the origin: an enemy box at 5, a player box at 10, a default circle at 15.
class RaycastTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and the three
    // nodes below are created in this world.
    World world;
    Node* enemy = Box(world, "Enemy", {5, 0, 0}, {1, 1}, "Enemy");
    Node* player = Box(world, "Player", {10, 0, 0}, {1, 1}, "Player");
    Node* ball = Circle(world, "Ball", {15, 0, 0}, 0.5f);
};

TEST_F(RaycastTest, NearestHitWithinMaskAndDistance) {
    struct Case {
        const char* label;
        Vector2 origin;
        float distance;
        int32_t mask;
        const char* expected;  // nullptr: no hit
        float hitDistance;
        Vector2 point;
    };
    const int32_t all = Physics2D::ALL_LAYERS;
    // Distances run to the near face: the enemy at 5 with half width 0.5 is hit at 4.5, the ball
    // at 15 with radius 0.5 at 14.5. A length of 4.4 therefore misses and 4.6 hits. A ray starting
    // inside a shape reports distance 0 and its own origin as the point, but only if the mask
    // includes that shape; from x = 5 with only Player, the hit is at 9.5, so 4.5 away.
    const Case cases[] = {
        {"nearest of all", {0, 0}, Physics2D::INFINITE_DISTANCE, all, "Enemy", 4.5f, {4.5f, 0}},
        {"mask skips the nearer", {0, 0}, Physics2D::INFINITE_DISTANCE, Layers::GetMask("Player"), "Player", 9.5f, {9.5f, 0}},
        {"mask of one circle", {0, 0}, Physics2D::INFINITE_DISTANCE, Layers::GetMask("Default"), "Ball", 14.5f, {14.5f, 0}},
        {"too short", {0, 0}, 4.4f, all, nullptr, 0, {}},
        {"just long enough", {0, 0}, 4.6f, all, "Enemy", 4.5f, {4.5f, 0}},
        {"starts inside", {10.2f, 0.1f}, 1, all, "Player", 0, {10.2f, 0.1f}},
        {"starts inside a masked-out one", {5, 0}, Physics2D::INFINITE_DISTANCE, Layers::GetMask("Player"), "Player", 4.5f, {9.5f, 0}},
        {"empty mask", {0, 0}, Physics2D::INFINITE_DISTANCE, 0, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, {1, 0}, c.distance, c.mask);
        // A null name marks a case without a hit; the other fields are then not compared.
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.node->name(), c.expected);
        EXPECT_EQ(hit.collider->node(), hit.node);
        EXPECT_NEAR(hit.distance, c.hitDistance, EPS);
        EXPECT_NEAR(hit.point.x, c.point.x, EPS);
        EXPECT_NEAR(hit.point.y, c.point.y, EPS);
    }
}

TEST_F(RaycastTest, AllHitsNearestFirstIncludingTheOneAroundTheOrigin) {
    // The direction has length 2, yet distances stay in world units: from x = 5 to the ball's near
    // side at 14.5 is 9.5, not half of it.
    auto hits = Physics2D::RaycastAll({5, 0}, {2, 0}, Physics2D::INFINITE_DISTANCE, Physics2D::ALL_LAYERS);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node, enemy);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].node, player);
    EXPECT_NEAR(hits[1].distance, 4.5f, EPS);
    // The normal points back against the ray, out of the face that was hit.
    EXPECT_NEAR(hits[1].normal.x, -1, EPS);
    EXPECT_EQ(hits[2].node, ball);
    EXPECT_NEAR(hits[2].distance, 9.5f, EPS);

    EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {-1, 0}).empty());
    // Starts at y = 3, so the ray runs parallel to the row of shapes and passes above them all.
    EXPECT_TRUE(Physics2D::RaycastAll({0, 3}, {1, 0}).empty());
}

TEST_F(RaycastTest, DefaultMaskSkipsIgnoreRaycastButSeesTriggers) {
    // The enemy stays the nearest shape, so the two casts below differ only by mask: the default
    // passes over it to the player, and ALL_LAYERS finds it again.
    enemy->SetLayer(Layers::IGNORE_RAYCAST);
    player->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).node, player);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::INFINITE_DISTANCE, Physics2D::ALL_LAYERS).node, enemy);
}

TEST_F(RaycastTest, QueriesSeeMovesDisablesAndDestroysBeforeAnyFixedStep) {
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 4.5f, EPS);
    // No Step is called in this test, so each query has to pick up the change itself. The near
    // face moves to 2 - 0.5 = 1.5.
    enemy->transform().SetPosition({2, 0, 0});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 1.5f, EPS);

    enemy->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).node, player);
    world.Destroy(player);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).node, ball);
    ball->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    // Disabling the component, destroying the node and deactivating the node all take a collider
    // out of the count.
    EXPECT_EQ(world.physics().colliderCount(), 0);

    // The enemy comes back where it was last placed, at x = 2, so the distance is 1.5 again.
    enemy->GetComponent<BoxCollider2D>()->SetEnabled(true);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 1.5f, EPS);
}

TEST(Physics2DShape, WorldShapeFollowsPositionRotationScaleAndParents) {
    struct Case {
        const char* label;
        Vector3 parentScale;
        float parentZDegrees;
        Vector3 scale;
        float zDegrees;
        Vector2 size;
        Vector2 offset;
        float expected;  // distance from the origin along +x to the box placed at x = 5
    };
    // The expected value is the box centre minus its half extent along x. Scaled by 3, a width of
    // 2 gives a half extent of 3, so 5 - 3 = 2. A mirrored scale keeps the size. A quarter turn
    // puts the height of 1 along x, giving 4.5, and an eighth turn leads with a corner, half a
    // diagonal away. An offset of -1 moves the centre to 4, but with a half turn of the node to 6,
    // giving 3 and 5.
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0, {1, 1, 1}, 0, {2, 1}, {0, 0}, 4},
        {"own scale", {1, 1, 1}, 0, {3, 1, 1}, 0, {2, 1}, {0, 0}, 2},
        {"mirrored", {1, 1, 1}, 0, {-1, 1, 1}, 0, {2, 1}, {0, 0}, 4},
        {"turned a quarter", {1, 1, 1}, 0, {1, 1, 1}, 90, {2, 1}, {0, 0}, 4.5f},
        {"turned an eighth", {1, 1, 1}, 0, {1, 1, 1}, 45, {1, 1}, {0, 0}, 5 - 0.70710678f},
        {"offset", {1, 1, 1}, 0, {1, 1, 1}, 0, {2, 1}, {-1, 0}, 3},
        {"offset turned with the node", {1, 1, 1}, 0, {1, 1, 1}, 180, {2, 1}, {-1, 0}, 5},
        {"parent scale", {2, 2, 1}, 0, {1, 1, 1}, 0, {2, 1}, {0, 0}, 3},
        {"parent turn", {1, 1, 1}, 90, {1, 1, 1}, 0, {2, 1}, {0, 0}, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Created anew for each case, so the ray can meet only this case's box.
        World world;
        Node* parent = world.CreateNode("Parent");
        // Only the parent is placed; the child stays at its local origin, so scaling or turning
        // the parent leaves the box centre at x = 5.
        parent->transform().SetPosition({5, 0, 0});
        parent->transform().SetLocalScale(c.parentScale);
        parent->transform().SetLocalEulerAngles({0, 0, c.parentZDegrees});
        Node* child = parent->AddChild("Box");
        child->transform().SetLocalScale(c.scale);
        child->transform().SetLocalEulerAngles({0, 0, c.zDegrees});
        auto* box = child->AddComponent<BoxCollider2D>();
        box->SetSize(c.size);
        box->SetOffset(c.offset);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit.distance, c.expected, 1e-3f);
    }
}

TEST(Physics2DShape, CircleRadiusTakesTheLargerScaleAndOverlapQueriesSortByDepth) {
    World world;
    Node* ring = Circle(world, "Ring", {0, 0, 2}, 1);
    // A circle stays a circle under uneven scale: the larger factor wins, so the radius becomes 1
    // * 3 = 3 in all directions. That is why 2.9 is inside and 3.1 outside.
    ring->transform().SetLocalScale({1, 3, 1});
    Node* cap = Box(world, "Cap", {0, 2.5f, -1});
    EXPECT_TRUE(ring->GetComponent<CircleCollider2D>()->OverlapPoint({0, 2.9f}));
    EXPECT_FALSE(ring->GetComponent<CircleCollider2D>()->OverlapPoint({0, 3.1f}));
    // At y = 2.6 the point lies in both shapes, since the cap spans 2 to 3. The cap comes first
    // because its z of -1 is lower than the ring's 2.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 2.6f}), (std::vector<Collider2D*>{cap->GetComponent<Collider2D>(),
                                                                             ring->GetComponent<Collider2D>()}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), ring->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    // The centre is 4.2 away and the ring reaches 3, leaving 1.2 to bridge: a radius of 1.3
    // touches it and 1.1 does not.
    EXPECT_EQ(Physics2D::OverlapCircle({4.2f, 0}, 1.3f), ring->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({4.2f, 0}, 1.1f), nullptr);
}

TEST(Physics2DShape, PositionsThatAreNotNumbersLeaveTheColliderOutOfQueries) {
    World world;
    world.logSinks().SetStderr(false);
    Node* bad = Box(world, "Bad", {0, 0, 0});
    bad->transform().SetPosition({std::nanf(""), 0, 0});
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    world.Step(FIXED);  // and contacts skip it
    // A usable position brings the same collider back into queries, so being left out is not
    // permanent.
    bad->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), bad->GetComponent<Collider2D>());
    // The same rule for the query side: a ray whose origin is not a number hits nothing.
    EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
}

// ---------------------------------------------------------------- contacts

TEST(Physics2DContacts, TriggerEnterFiresOnceWhenMovingCollidersMeetAndAgainAfterParting) {
    Contacts seen;  // outlives the world
    World world;
    Node* a = Circle(world, "A", {-3.05f, 0, 0}, 0.5f);
    // Only A is a trigger. That is enough to make the pair a trigger contact, which both sides
    // receive and neither sees as a collision.
    a->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    a->AddComponent<Listener>(&seen);
    auto* mover = a->AddComponent<Mover>(Vector3{0.1f, 0, 0});
    Node* b = Box(world, "B", {3, 0, 0});
    b->AddComponent<Listener>(&seen);
    b->AddComponent<Mover>(Vector3{-0.1f, 0, 0});

    // A gap of 5.05 closes by 0.2 a step: they meet at step 26.
    for (int i = 0; i < 25; ++i) world.Step(FIXED);
    // After 25 steps the gap has closed by 5.0 of 5.05, so nothing may have been reported yet.
    EXPECT_TRUE(seen.triggers.empty());
    world.Step(FIXED);
    EXPECT_EQ(seen.triggers, (std::vector<std::string>{"A<-B", "B<-A"}));
    // After 35 steps the centres have crossed and are 0.95 apart, still less than the combined
    // reach of 1, so this is one unbroken contact.
    for (int i = 0; i < 9; ++i) world.Step(FIXED);  // still overlapping, passing through
    EXPECT_EQ(seen.triggers.size(), 2u);
    EXPECT_TRUE(seen.collisions.empty());

    // Apart, then back together.
    mover->velocity = {0, 0, 0};
    b->GetComponent<Mover>()->velocity = {0, 0, 0};
    b->transform().SetPosition({10, 0, 0});
    // This step has to see the pair apart. Without it the contact would never end, and moving B
    // back would not count as a new enter.
    world.Step(FIXED);
    b->transform().SetPosition(a->transform().position());
    world.Step(FIXED);
    // Two more entries, one for each side of the second meeting.
    EXPECT_EQ(seen.triggers.size(), 4u);
}

TEST(Physics2DContacts, SolidPairReportsCollisionFromEachSide) {
    Contacts seen;
    World world;
    Node* a = Box(world, "A", {0, 0, 0}, {2, 2});
    a->AddComponent<Listener>(&seen);
    // The circle's near side is at 1.4 - 0.5 = 0.9 and the box's edge at 1, so they overlap by
    // 0.1.
    Node* b = Circle(world, "B", {1.4f, 0, 0}, 0.5f);
    b->AddComponent<Listener>(&seen);
    world.Step(FIXED);
    ASSERT_EQ(seen.collisions, (std::vector<std::string>{"A<-B", "B<-A"}));
    // The first detail belongs to "A<-B". Seen by the receiver, collider and node are the other
    // party's and otherCollider is its own; the second detail has them swapped.
    const Collision2D& onA = seen.details[0];
    EXPECT_EQ(onA.collider, b->GetComponent<Collider2D>());
    EXPECT_EQ(onA.otherCollider, a->GetComponent<Collider2D>());
    EXPECT_EQ(onA.node, b);
    EXPECT_GT(onA.contactPoint.x, 0.85f);  // between the box's edge and the circle's near side
    EXPECT_LT(onA.contactPoint.x, 1.05f);
    EXPECT_NEAR(onA.contactPoint.y, 0, EPS);
    EXPECT_EQ(seen.details[1].collider, a->GetComponent<Collider2D>());
    EXPECT_TRUE(seen.triggers.empty());
}

TEST(Physics2DContacts, SkipsSameNodeDisabledListenersAndWaitsForTheNextStepForShapeChanges) {
    Contacts seen;
    World world;
    Node* a = Box(world, "A", {0, 0, 0});
    // Overlaps the box of its own node, so an empty result after the first step shows that shapes
    // on one node do not meet each other.
    a->AddComponent<CircleCollider2D>()->SetIsTrigger(true);  // a second shape on the same node
    a->AddComponent<Listener>(&seen);
    Node* b = Box(world, "B", {3, 0, 0});
    // Only the listener is disabled. B's collider still takes part, so A hears of the contact
    // while B's side stays silent.
    b->AddComponent<Listener>(&seen)->SetEnabled(false);
    world.Step(FIXED);
    EXPECT_TRUE(seen.triggers.empty());
    EXPECT_TRUE(seen.collisions.empty());

    // Centred at 3 with a half width of 2.6, the left edge moves to 0.4, past A's right edge at
    // 0.5.
    b->GetComponent<BoxCollider2D>()->SetSize({5.2f, 1});  // now reaches A
    EXPECT_TRUE(seen.collisions.empty()) << "reported by the next fixed step, not at once";
    world.Step(0.01);  // no fixed step in this frame
    EXPECT_TRUE(seen.collisions.empty());
    // The second half-length frame completes a fixed step, and only now is the contact reported.
    world.Step(0.01);
    // The trigger circle and the box of A both meet B; B's listener is disabled.
    EXPECT_EQ(seen.collisions, (std::vector<std::string>{"A<-B"}));
    EXPECT_EQ(seen.triggers, (std::vector<std::string>{"A<-B"}));
}

// Destroys or disables other colliders from inside the callbacks.
struct Wrecker : Component {
    // Handles rather than pointers, because the targets may be gone by the time a later callback
    // runs.
    std::vector<Ref<Node>> destroy;
    Ref<Collider2D> disable;
    int calls = 0;
    // Shared by every wrecker in a test, so it counts callbacks across all nodes, while calls
    // counts this component's own.
    int* total;
    explicit Wrecker(int* t) : total(t) {}
    void OnTriggerEnter2D(Collider2D*) override { Act(); }
    void OnCollisionEnter2D(const Collision2D&) override { Act(); }
    void Act() {
        ++calls;
        ++*total;
        // A handle to a destroyed node tests false, so a second call does not destroy it again.
        for (auto& n : destroy)
            if (n) world().Destroy(n.get());
        if (disable) disable->SetEnabled(false);
    }
};

TEST(Physics2DContacts, CallbacksMayDestroyOrDisableCollidersOfLaterPairs) {
    int total = 0;
    World world;
    // Four overlapping colliders: six pairs, reported in the order the colliders joined.
    Node* first = Box(world, "First", {0, 0, 0});
    auto* wrecker = first->AddComponent<Wrecker>(&total);
    auto* witness = first->AddComponent<Wrecker>(&total);  // after the wrecker on the same node
    Node* second = Box(world, "Second", {0.1f, 0, 0});
    second->AddComponent<Wrecker>(&total);
    Node* third = Box(world, "Third", {0.2f, 0, 0});
    third->AddComponent<Wrecker>(&total);
    Node* fourth = Box(world, "Fourth", {0.3f, 0, 0});
    auto* fourthWrecker = fourth->AddComponent<Wrecker>(&total);
    // Filled in only after all four nodes exist; no step has run yet, so no callback can have come
    // before this.
    wrecker->destroy = {Ref<Node>(second), Ref<Node>(third)};
    wrecker->disable = Ref<Collider2D>(fourth->GetComponent<Collider2D>());
    world.Step(FIXED);
    // First's callback (pair First–Second) wrecks every other collider: nothing else is reported,
    // not to First's next component nor to Second's side of that pair.
    EXPECT_EQ(wrecker->calls, 1);
    // The witness sits on a node that is still alive, but the other collider of the pair is gone
    // by its turn, so the callback is withheld.
    EXPECT_EQ(witness->calls, 0);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(fourthWrecker->calls, 0);

    // Re-enabled while overlapping: a new contact.
    wrecker->disable = {};
    // Second and third are destroyed, so First and Fourth form the only pair left. With disable
    // cleared, the wrecker no longer breaks the contact, and the report reaches both of First's
    // components and Fourth's.
    fourth->GetComponent<Collider2D>()->SetEnabled(true);
    world.Step(FIXED);
    EXPECT_EQ(wrecker->calls, 2);
    EXPECT_EQ(witness->calls, 1);
    EXPECT_EQ(fourthWrecker->calls, 1);
}

// ---------------------------------------------------------------- layers

TEST(Layers, NamesNumbersAndMasks) {
    // Numbers have gaps, as 3 between "Ignore Raycast" and "Water", so a layer's number cannot be
    // taken from its place in this list.
    const std::pair<const char*, int> named[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2},
                                                 {"Water", 4},   {"UI", 5},            {"Player", 8},
                                                 {"Enemy", 9},   {"Bullet", 10},       {"Ship", 11}};
    for (auto [name, layer] : named) {
        EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
        EXPECT_EQ(Layers::LayerToName(layer), name);
    }
    // Unknown and empty names give -1, which is not a layer number and must not be used as a shift
    // count.
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // A number without a name and numbers outside the range are answered alike, with an empty
    // name.
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");

    World world;
    world.logSinks().SetStderr(false);
    // A mask has one bit per layer: Enemy 9 and Ship 11 give 512 + 2048 = 2560. No names give 0,
    // which matches no layer in a query.
    EXPECT_EQ(Layers::GetMask("Enemy", "Ship"), (1 << 9) | (1 << 11));
    EXPECT_EQ(Layers::GetMask("Enemy", "Nope"), 1 << 9) << "an unknown name adds nothing";
    EXPECT_EQ(Layers::GetMask(), 0);
}
