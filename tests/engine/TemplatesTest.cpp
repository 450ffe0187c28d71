/*
 * Checks that templates build nodes from a registered function, and that the pool behind Spawn and
 * Recycle hands an instance back in the state that function gave it. A test registers a builder
 * under a name, asks for nodes through Instantiate or Spawn and, for the pool, alters one,
 * recycles it and spawns again. The builder sets the reference state, so the assertions compare
 * with its scale, its inactive child and its component values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/IPoolReset.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct Counter : Component, IPoolReset {
    int hits = 0;
    void OnPoolReset() override { hits = 0; }
};

// A component the builder does not add, so it marks what was attached at run time. The log belongs
// to the test; with a null log nothing is recorded.
struct Extra : Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override {
        if (log) log->push_back("Extra:OnDestroy");
    }
};

void RegisterBullet(World& world) {
    // The child is switched off and the scale differs from one, so a reset that merely restored
    // plain defaults would be noticed.
    world.templates().Register("Bullet/Fire", [](Node& root) {
        root.AddComponent<Counter>();
        Node* trail = root.AddChild("Trail");
        trail->SetActive(false);
        root.transform().SetLocalScale({2, 2, 1});
    });
}

}  // namespace

TEST(Templates, UnknownNameAnswersNone) {
    World world;
    world.logSinks().SetStderr(false);
    EXPECT_EQ(world.templates().Instantiate("Nope"), nullptr);
    EXPECT_EQ(world.templates().Spawn("Nope", nullptr, {}), nullptr);
}

TEST(Templates, CloneIsBuiltAfreshAndActivatedOnce) {
    World world;
    RegisterBullet(world);
    Node* a = world.templates().Instantiate("Bullet/Fire", nullptr, {1, 2, 0}, Quaternion::identity());
    Node* b = world.templates().Instantiate("Bullet/Fire", nullptr, {3, 4, 0}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Bullet/Fire");
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform().position(), (Vector3{1, 2, 0}));
    EXPECT_FALSE(a->FindChild("Trail")->activeSelf());
}

TEST(Templates, SpawnedInstanceComesBackInItsTemplateState) {
    // Declared before the world so that it is destroyed after it: Extra writes through a pointer
    // to this vector.
    std::vector<std::string> log;
    World world;
    RegisterBullet(world);
    Node* n = world.templates().Spawn("Bullet/Fire", nullptr, {0, 0, 0});
    // Play with it: state, flags, transform, a component added at run time.
    n->GetComponent<Counter>()->hits = 7;
    n->FindChild("Trail")->SetActive(true);
    n->transform().SetLocalScale({5, 5, 5});
    n->AddComponent<Extra>()->log = &log;
    world.templates().Recycle(n);
    EXPECT_EQ(log, std::vector<std::string>{"Extra:OnDestroy"}) << "run-time components leave at recycling";
    EXPECT_FALSE(n->activeSelf());

    Node* again = world.templates().Spawn("Bullet/Fire", nullptr, {9, 9, 0});
    ASSERT_EQ(again, n) << "the pool reuses the free instance";
    EXPECT_EQ(again->GetComponent<Extra>(), nullptr);
    EXPECT_EQ(again->GetComponent<Counter>()->hits, 0);
    EXPECT_FALSE(again->FindChild("Trail")->activeSelf());
    EXPECT_EQ(again->transform().localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(again->transform().position(), (Vector3{9, 9, 0}));
    // The size counts an instance that is in use: one was made, reused and is out now, which gives
    // 1.
    EXPECT_EQ(world.templates().PoolSize("Bullet/Fire"), 1u);
}

TEST(Templates, RecycleIgnoresNodesNoPoolMadeAndDestroyingOnes) {
    World world;
    RegisterBullet(world);
    Node* plain = world.CreateNode("Plain");
    world.templates().Recycle(plain);
    EXPECT_TRUE(plain->activeSelf());
    Node* n = world.templates().Spawn("Bullet/Fire", nullptr, {});
    // The node is dying but not yet freed when Recycle gets it. Were it put on the free list, the
    // Spawn after the Step could hand out a node that no longer exists.
    world.Destroy(n);
    world.templates().Recycle(n);
    world.Step(0.02);
    Node* fresh = world.templates().Spawn("Bullet/Fire", nullptr, {});
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST(Templates, ClonesOfAPrototypeTakeItsParentTransformAndRect) {
    World world;
    Node* panel = world.CreateNode("Panel");
    Node* proto = panel->AddChild("CellPrototype");
    auto* rect = proto->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({120, 40});
    proto->transform().SetLocalPosition({10, -20, 0});
    // The builder adds only a bare RectTransform, so the parent, position, anchors, pivot and size
    // expected below have to come from proto.
    world.templates().Register("Cell", [](Node& root) { root.AddComponent<RectTransform>(); }, proto);
    Node* cell = world.templates().Instantiate("Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->parent(), panel);
    EXPECT_EQ(cell->transform().localPosition(), (Vector3{10, -20, 0}));
    auto* r = cell->GetComponent<RectTransform>();
    EXPECT_EQ(r->anchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(r->pivot(), (Vector2{0, 1}));
    EXPECT_EQ(r->sizeDelta(), (Vector2{120, 40}));
}
