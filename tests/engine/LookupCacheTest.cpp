#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct Part : Component {};
struct IMark {
    virtual ~IMark() = default;
    int mark = 0;
};
// The interface first, so neither it nor the component part starts where the object does.
struct Marked : IMark, Part {
    explicit Marked(int m) { mark = m; }
};
struct Plain : Component {};

}  // namespace

// The per-node index of components by type must follow every change to the component list.
TEST(ComponentLookup, AnswersFollowTheListThroughAddsDestroysAndFreeing) {
    World world;
    Node* n = world.CreateNode("N");
    auto* part = n->AddComponent<Part>();
    auto* m1 = n->AddComponent<Marked>(1);
    EXPECT_EQ(n->GetComponent<Plain>(), nullptr);  // a miss is indexed too
    EXPECT_EQ(n->GetComponents<Part>(), (std::vector<Part*>{part, m1}));
    ASSERT_NE(part->GetComponent<IMark>(), nullptr);
    EXPECT_EQ(part->GetComponent<IMark>()->mark, 1) << "answered as the interface, not the component";

    auto* plain = n->GetOrAddComponent<Plain>();
    EXPECT_EQ(n->GetOrAddComponent<Plain>(), plain) << "the add reached the index";
    auto* m2 = n->AddComponent<Marked>(2);
    EXPECT_EQ(n->GetComponents<IMark>(), (std::vector<IMark*>{m1, m2}));

    world.Destroy(m1);
    EXPECT_EQ(n->GetComponent<IMark>()->mark, 2) << "skipped from the Destroy call on";
    EXPECT_EQ(n->GetComponents<Part>(), (std::vector<Part*>{part, m2}));
    world.Step(0.02);  // m1 is freed and leaves the list
    EXPECT_EQ(n->GetComponents<Part>(), (std::vector<Part*>{part, m2}));
    EXPECT_EQ(n->GetComponent<Marked>(), m2);

    world.Destroy(m2);
    world.Step(0.02);
    EXPECT_EQ(n->GetComponent<IMark>(), nullptr);
    EXPECT_EQ(n->GetComponents<Part>(), (std::vector<Part*>{part}));
    EXPECT_EQ(world.FindObjectsOfType<Component>(), (std::vector<Component*>{part, plain}));
}

TEST(ComponentLookup, ARecycledInstanceLosesItsRunTimeComponents) {
    World world;
    world.templates().Register("Shot", [](Node& root) { root.AddComponent<Part>(); });
    Node* shot = world.templates().Spawn("Shot", nullptr, {});
    shot->AddComponent<Marked>(3);
    ASSERT_NE(shot->GetComponent<IMark>(), nullptr);
    EXPECT_EQ(shot->GetComponents<Part>().size(), 2u);

    world.templates().Recycle(shot);
    world.Step(0.02);  // the run-time component is freed
    ASSERT_EQ(world.templates().Spawn("Shot", nullptr, {}), shot);
    EXPECT_EQ(shot->GetComponent<IMark>(), nullptr);
    EXPECT_EQ(shot->GetComponents<Part>().size(), 1u);
    EXPECT_EQ(shot->GetComponentsInChildren<Part>().size(), 1u);
}

// A handle to an interface away from the object's start: the right pointer while alive,
// gone from the Destroy call, and still equal to a handle of the same dead object.
TEST(RefHandles, InterfaceHandlesReadGoneFromTheDestroyCall) {
    World world;
    auto* marked = world.CreateNode("M")->AddComponent<Marked>(4);
    Ref<IMark> mark(marked);
    Ref<Part> part{Ref<Marked>(marked)};  // by conversion
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->mark, 4);
    EXPECT_EQ(part.get(), static_cast<Part*>(marked));
    const Ref<IMark> same(marked);

    world.Destroy(marked);
    EXPECT_FALSE(mark.alive());
    EXPECT_FALSE(part.alive());
    EXPECT_EQ(Ref<Part>(Ref<Marked>(marked)).get(), nullptr);
    world.Step(0.02);
    EXPECT_EQ(mark.get(), nullptr);
    EXPECT_TRUE(mark == same) << "the same object, dead";
    EXPECT_FALSE(mark == Ref<IMark>()) << "a dead handle is not an empty one";

    Marked loose(5);  // not owned by the world: nothing to follow
    EXPECT_FALSE(Ref<IMark>(&loose).alive());
}

// Cached world poses against the recursive sums they stand for, through random moves of a
// small tree: local changes, world-space sets and re-parenting with and without keeping the pose.
TEST(TransformPose, CachedWorldPosesMatchTheParentChainAfterEveryChange) {
    World world;
    std::vector<Node*> nodes{world.CreateNode("R0"), world.CreateNode("R1")};
    for (int i = 0; i < 6; ++i) nodes.push_back(nodes[i % 3]->AddChild("C"));
    std::mt19937 rng(11);
    auto any = [&](float span) { return std::uniform_real_distribution<float>(-span, span)(rng); };
    auto pick = [&] { return nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(rng)]; };

    for (int step = 0; step < 400; ++step) {
        Transform& t = pick()->transform();
        switch (step % 6) {
            case 0: t.SetLocalPosition({any(5), any(5), 0}); break;
            case 1: t.SetLocalEulerAngles({0, 0, any(180)}); break;
            case 2: t.SetLocalScale({1 + any(0.5f), 1 + any(0.5f), 1}); break;
            case 3: t.SetPosition({any(5), any(5), 0}); break;
            case 4: t.Rotate({0, 0, any(90)}); break;
            case 5:  // a cycle is refused
                t.SetParent(step % 5 == 0 ? nullptr : pick(), step % 4 == 1);
                break;
        }
        for (Node* n : nodes) {
            const Transform& x = n->transform();
            // Read twice so the second read comes from the cache.
            for (int read = 0; read < 2; ++read) {
                const Transform* p = x.parent();
                const Vector3 position = p ? p->TransformPoint(x.localPosition()) : x.localPosition();
                std::vector<const Transform*> chain;  // root first, as the parents compose
                for (const Transform* c = &x; c; c = c->parent()) chain.insert(chain.begin(), c);
                Quaternion rotation = chain[0]->localRotation();
                for (size_t i = 1; i < chain.size(); ++i) rotation = rotation * chain[i]->localRotation();
                ASSERT_EQ(x.position(), position) << "step " << step << ", " << n->name();
                const Quaternion cached = x.rotation();
                ASSERT_TRUE(cached.x == rotation.x && cached.y == rotation.y && cached.z == rotation.z &&
                            cached.w == rotation.w)
                    << "step " << step << ", " << n->name();
            }
        }
    }
}
