/*
 * Tests how objects are cloned, recycled and looked up. TemplateHelper takes instances from the
 * pools of the World's registered templates and returns them in template state; PoolingObject
 * keeps its own lists of parked components; ComponentMap reuses freed values. The singleton tests
 * cover who creates an instance and how long it lasts. The static calls name no world, so the
 * tests that use them first build the World they work on, and call Step where a frame has to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ComponentMap.h"
#include "core/DesignPattern/SceneSingleton.h"
#include "core/DesignPattern/Singleton.h"
#include "core/PoolingObject.h"
#include "core/Singleton.h"
#include "core/TemplateHelper.h"
#include "engine/IPoolReset.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace Drovik;
using engine::Node;
using engine::Vector3;
using engine::World;

namespace clonetest {

// A component with state beyond the transform: the pool puts it back to its template's values.
struct Hull : engine::Component, engine::IPoolReset {
    int hp = 10;
    void OnPoolReset() override { hp = 10; }
};
struct Extra : engine::Component {};
struct Manager : Singleton<Manager> {};
struct Creator : engine::Component {};
struct CreatorAccess : Base::DesignPattern::SceneSingleton<Creator> {};
struct Registry {
    int value = 0;
};
struct Shot : engine::Component {};

// The child matters as much as the component: the recycling test switches "Turret" off and expects
// it on again.
void RegisterShip(World& world) {
    world.templates().Register("Ship", [](Node& root) {
        root.AddComponent<Hull>();
        root.AddChild("Turret");
    });
}

}  // namespace clonetest

using namespace clonetest;

namespace {

TEST(TemplateHelper, ARecycledCloneComesBackInItsTemplateState) {
    World world;
    RegisterShip(world);
    Node* ship = TemplateHelper::Clone("Ship");
    ASSERT_NE(ship, nullptr);
    // An owner uses the instance...
    ship->transform().SetPosition({5, 6, 0});
    ship->transform().SetLocalScale({2, 2, 2});
    ship->GetComponent<Hull>()->hp = 1;
    ship->FindChild("Turret")->SetActive(false);
    // Not part of the template, so recycling must remove it, where hp and the transform only need
    // resetting.
    ship->AddComponent<Extra>();

    TemplateHelper::Destroy(ship);
    EXPECT_FALSE(ship->activeSelf());
    EXPECT_FALSE(ship->destroying());  // recycled, never destroyed
    // One frame, so that a destruction merely postponed to the end of the frame would take effect
    // before the pool is checked.
    world.Step(1.0 / 60);
    EXPECT_EQ(world.templates().PoolSize("Ship"), 1u);

    Node* again = TemplateHelper::Clone("Ship");
    EXPECT_EQ(again, ship);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->transform().position(), Vector3::zero());
    EXPECT_EQ(again->transform().localScale(), Vector3::one());
    EXPECT_EQ(again->GetComponent<Hull>()->hp, 10);
    EXPECT_TRUE(again->FindChild("Turret")->activeSelf());
    EXPECT_EQ(again->GetComponent<Extra>(), nullptr);

    // A second clone while the first is in use is a new instance.
    Hull* other = TemplateHelper::Clone<Hull>("Ship");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->node(), ship);
}

// The object is hidden but left in the world, still not marked for destruction a frame later, and
// a plain log line tells that it belongs to no pool.
TEST(TemplateHelper, DestroyOfAnObjectNoPoolMadeOnlyDeactivatesIt) {
    World world;
    LogCapture logs(world);
    Node* scenery = world.CreateNode("Scenery");
    auto* shot = scenery->AddComponent<Shot>();

    TemplateHelper::Destroy(shot);  // through a component: its object
    EXPECT_FALSE(scenery->activeSelf());
    world.Step(1.0 / 60);
    EXPECT_FALSE(scenery->destroying());
    EXPECT_EQ(logs.Count(engine::LogKind::Log, "came from no pool"), 1);

    TemplateHelper::Destroy(static_cast<Node*>(nullptr));  // nothing to do, no crash
}

TEST(TemplateHelper, TemplatesBoundToASceneNodeCloneAtItsPlace) {
    World world;
    Node* holder = world.CreateNode("Effects");
    Node* proto = holder->AddChild("Splash");
    proto->transform().SetPosition({3, 4, 0});
    proto->transform().SetEulerAngles({0, 0, 30});
    // The builder adds nothing; passing proto ties the template to a scene node whose place
    // CloneTransform copies and plain Clone ignores.
    world.templates().Register("Splash", [](Node&) {}, proto);

    Node* placed = TemplateHelper::CloneTransform("Splash");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), Vector3(3, 4, 0));
    EXPECT_NEAR(placed->transform().eulerAngles().z, 30, 1e-3);

    Node* plain = TemplateHelper::Clone("Splash");
    EXPECT_EQ(plain->transform().position(), Vector3::zero());

    TemplateHelper::Destroy(placed);
    // The other clone is still in use, so the pool hands back this one, and it must again stand at
    // the scene position.
    EXPECT_EQ(TemplateHelper::CloneTransform("Splash"), placed);
    EXPECT_EQ(placed->transform().position(), Vector3(3, 4, 0));
}

TEST(TemplateHelper, RectLayoutClonesCopyTheTemplatesRectangle) {
    World world;
    Node* panel = world.CreateNode("Panel");
    panel->AddComponent<engine::RectTransform>()->SetSize({400, 300});
    Node* proto = panel->AddChild("Badge");
    auto* rect = proto->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({80, 40});
    rect->SetAnchoredPosition({25, -10});
    proto->transform().SetLocalScale({1.5f, 1.5f, 1});
    // The builder makes only a bare RectTransform, so the position, size and scale checked below
    // have to come from proto.
    world.templates().Register("Badge", [](Node& root) { root.AddComponent<engine::RectTransform>(); }, proto);

    Node* badge = TemplateHelper::CloneRectLayout("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->parent(), panel);
    auto* copy = badge->GetComponent<engine::RectTransform>();
    EXPECT_EQ(copy->anchoredPosition(), engine::Vector2(25, -10));
    EXPECT_EQ(copy->sizeDelta(), engine::Vector2(80, 40));
    EXPECT_EQ(badge->transform().localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_TRUE(badge->activeInHierarchy());
}

TEST(TemplateHelper, CloneRendererRestoresTheTemplatesPicture) {
    World world;
    auto hull = std::make_shared<engine::Sprite>();
    hull->name = "hull";
    auto wreck = std::make_shared<engine::Sprite>();
    wreck->name = "wreck";
    world.templates().Register("Boat", [hull](Node& root) { root.AddComponent<engine::SpriteRenderer>()->sprite = hull; });

    Node* boat = TemplateHelper::CloneRenderer("Boat");
    // Changes what the template's builder set, so the last line shows that the sprite is restored
    // and not just the instance reused.
    boat->GetComponent<engine::SpriteRenderer>()->sprite = wreck;  // sunk
    TemplateHelper::Destroy(boat);
    Node* again = TemplateHelper::CloneRenderer("Boat");
    ASSERT_EQ(again, boat);
    EXPECT_EQ(again->GetComponent<engine::SpriteRenderer>()->sprite, hull);
}

TEST(TemplateHelper, SetUpMakesInstancesAheadAndOnlyLogsAnEmptyTemplate) {
    World world;
    LogCapture logs(world);
    RegisterShip(world);
    TemplateHelper::SetUpTemplate("Ship", 3);
    EXPECT_EQ(world.templates().PoolSize("Ship"), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NE(TemplateHelper::Clone("Ship"), nullptr);
    // PoolSize counts instances in use too: three were made ahead, three are handed out, and the
    // size stays 3.
    EXPECT_EQ(world.templates().PoolSize("Ship"), 3u);  // all three reused

    TemplateHelper::SetUpTemplate("");
    TemplateHelper::SetUpTemplate("Missing", 2);
    // One line for the empty name and one for the name that was not registered; neither counts as
    // a warning or an error.
    EXPECT_EQ(logs.Count(engine::LogKind::Log, "template is empty"), 2);
    EXPECT_EQ(logs.Count(engine::LogKind::Warning), 0);
    EXPECT_EQ(logs.Count(engine::LogKind::Error), 0);

    EXPECT_EQ(TemplateHelper::Clone<Hull>("Missing"), nullptr);
}

TEST(Singletons, ComponentSingletonIsFoundOrCreatedOnceAndNotAfterTeardown) {
    World world;
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(first->node()->name().rfind("(singleton) ", 0), 0u);
    world.LoadScene([](World&) {});
    EXPECT_EQ(Manager::Instance(), first);  // persistent across scene loads
    EXPECT_FALSE(first->destroying());

    world.Destroy(first->node());
    world.Step(1.0 / 60);
    EXPECT_EQ(Manager::Instance(), nullptr);  // quitting: nothing is re-created

    World fresh;  // a new world finds the object its scene already has
    // Placed before Instance() is called, so it is found instead of a second one being created.
    Manager* placed = fresh.CreateNode("Managers")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
}

// Unlike Manager, this accessor does not create its object: each of the two calls made without one
// returns null and logs an error.
TEST(Singletons, SceneSingletonLogsWhileMissingAndForgetsADestroyedObject) {
    World world;
    LogCapture logs(world);
    EXPECT_EQ(CreatorAccess::Instance(), nullptr);
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "Creator == null"), 1);

    Node* n = world.CreateNode("Creator");
    Creator* c = n->AddComponent<Creator>();
    EXPECT_EQ(CreatorAccess::Instance(), c);
    world.Destroy(n);
    // No Step has run: an object marked for destruction already counts as missing.
    EXPECT_EQ(CreatorAccess::Instance(), nullptr);
    EXPECT_EQ(logs.Count(engine::LogKind::Error, "Creator == null"), 2);
}

TEST(Singletons, PlainSingletonIsOnePerWorld) {
    struct Counter : Base::DesignPattern::Singleton<Counter> {
        int value = 0;
    };
    {
        // The inner block ends this world before the next one is built, so the value 7 must go
        // with it.
        World world;
        Counter::Instance().value = 7;
        EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
        EXPECT_EQ(Counter::Instance().value, 7);
    }
    World next;
    EXPECT_EQ(Counter::Instance().value, 0);
}

// Order matters here: a list exists for a class only after createPooling has asked for it, and
// DestroyPooling parks a component only when that list exists. Shot was asked for first, so it
// comes back; Hull was not, so its object is destroyed.
TEST(PoolingObject, ListsAreMadeOnFirstUseAndHandBackParkedComponents) {
    World world;
    Node* n = world.CreateNode("Shot");
    Shot* shot = n->AddComponent<Shot>();
    PoolingObject& pool = PoolingObject::Instance();

    EXPECT_EQ(pool.createPooling(shot), nullptr);  // creates the "Shot" list
    ASSERT_EQ(pool.dic_PoolingObject.count("Shot"), 1u);
    EXPECT_EQ(pool.createPooling(shot), nullptr);  // empty list

    pool.DestroyPooling(shot);
    EXPECT_FALSE(n->activeSelf());
    EXPECT_EQ(pool.createPooling(shot), shot);
    EXPECT_TRUE(n->activeSelf());

    // A class without a list is destroyed for good.
    Node* other = world.CreateNode("Hull");
    pool.DestroyPooling(other->AddComponent<Hull>());
    EXPECT_TRUE(other->destroying());
}

TEST(ComponentMap, CachedIdArraysAndThePoolOfSpareValues) {
    ComponentMap<Registry> map;
    map.AddNew(4).value = 40;
    map.Add(9, Registry{90});
    auto ids = map.GetArrayObjID();
    EXPECT_EQ(map.GetArrayObjID(), ids);  // the same array until a change
    EXPECT_EQ(*ids, (std::vector<int32_t>{4, 9}));

    map.Add(2, Registry{20});
    auto grown = map.GetArrayObjID();
    EXPECT_NE(grown, ids);
    // Ids stay in the order they were added, not sorted: 2 comes last.
    EXPECT_EQ(*grown, (std::vector<int32_t>{4, 9, 2}));

    map.Remove(9);
    EXPECT_FALSE(map.IsContain(9));
    EXPECT_EQ(*map.GetArrayObjID(), (std::vector<int32_t>{4, 2}));
    // AddNew does not clear a reused value, so a caller must not count on a fresh Registry with
    // value 0. Here 5 receives what 9 held.
    EXPECT_EQ(map.AddNew(5).value, 90);  // the freed value is taken again
    EXPECT_EQ(map.Get(77), nullptr);

    map.RemoveAll();
    EXPECT_EQ(map.size(), 0u);
    // The three values in use, for 4, 2 and 5, all go to the spare pool.
    EXPECT_EQ(map.pool().size(), 3u);
    EXPECT_TRUE(map.GetArrayObjID()->empty());
}

}  // namespace
