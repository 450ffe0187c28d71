/*
 * Covers three ways to reach objects by type: Controllers, which answers what was added under a
 * type; Pool, which also builds plain objects on demand; and the lookup caches inherited from
 * BaseBehaviour and BaseConfig. Controllers and Pool act on the current world, and creating a
 * world makes it current, so each test begins with one. The common theme is lifetime: a component
 * is handed out while it lives and reads as null once it is destroyed. They differ in how they
 * treat a null or a failed lookup, which the tests pin down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseBehaviour.h"
#include "core/BaseConfig.h"
#include "core/Controllers.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "core/_EmptyController.h"
#include "core/_EmptyGroup.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace Drovik;
using engine::Node;
using engine::World;

namespace regtest {
struct Record {
    int value = 1;
};
struct OtherRecord {
    int value = 2;
};
struct Cached {
    int value = 0;
};
struct BaseController : engine::Component {};
struct DerivedController : BaseController {};
struct OtherController : engine::Component {};
struct Screen : engine::Component {};
struct SpecialScreen : Screen {};
struct Marker : engine::Component {};
struct Owner : BaseBehaviour {};
struct Table : BaseConfig {};
// The interface first, so the component part does not start where the object does.
struct ITicker {
    virtual ~ITicker() = default;
    // This field lies in the interface part, so reading 7 back shows that a returned pointer was
    // adjusted to the right part of the object.
    int id = 7;
};
struct TickController : ITicker, engine::Component {};
}  // namespace regtest

using namespace regtest;

namespace {

// Lines of `kind` whose text is exactly `text`.
int Exactly(const LogCapture& log, engine::LogKind kind, const std::string& text) {
    auto texts = log.Texts({kind});
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

}  // namespace

// ---------------------------------------------------------------- Controllers

TEST(ControllersRegistry, LookupsAreByTheTypeNamedAtTheCall) {
    World world;
    Node* n = world.CreateNode("Controllers");
    auto* derived = n->AddComponent<DerivedController>();
    EXPECT_EQ(Controllers::Get<BaseController>(), nullptr) << "never added";
    // The key is the type written in the angle brackets, so a DerivedController stored here is
    // found under BaseController and not under its own class.
    Controllers::Add<BaseController>(derived);
    EXPECT_EQ(Controllers::Get<BaseController>(), derived);
    EXPECT_EQ(Controllers::Get<DerivedController>(), nullptr) << "stored under the base, not the run-time class";
    EXPECT_EQ(Controllers::Get<OtherController>(), nullptr);
    auto* replacement = n->AddComponent<DerivedController>();
    Controllers::Add<BaseController>(replacement);
    EXPECT_EQ(Controllers::Get<BaseController>(), replacement);
}

TEST(ControllersRegistry, ANullControllerIsLoggedAndLeavesTheTypeAbsent) {
    World world;
    LogCapture logs(world);
    auto* c = world.CreateNode("C")->AddComponent<_EmptyController>();
    Controllers::Add<_EmptyController>(c);
    // The null replaces the controller added just before, so the lookup below finds nothing. Pool
    // behaves differently and keeps its earlier object.
    Controllers::Add<_EmptyController>(nullptr);
    EXPECT_EQ(Exactly(logs, engine::LogKind::Error, "add null controller"), 1);
    EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr);
}

TEST(ControllersRegistry, ADestroyedControllerReadsAsAbsentAndEachWorldStartsEmpty) {
    World world;
    Node* n = world.CreateNode("C");
    auto* c = n->AddComponent<_EmptyController>();
    // LocateController registers the component under its own type, which the lookup below relies
    // on.
    c->LocateController();
    EXPECT_EQ(Controllers::Get<_EmptyController>(), c);
    {
        World other;  // the newest world is the current one
        EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr);
    }
    // Static calls go to the current world, so the outer one is made current before its entry is
    // looked up again.
    world.MakeCurrent();
    EXPECT_EQ(Controllers::Get<_EmptyController>(), c);
    // Destroying the node takes its component along, and no call to remove the entry is needed.
    world.Destroy(n);
    EXPECT_EQ(Controllers::Get<_EmptyController>(), nullptr);
}

TEST(ControllersRegistry, AnInterfaceComesBackAsItselfUntilItsObjectIsDestroyed) {
    World world;
    Node* n = world.CreateNode("C");
    auto* ticker = n->AddComponent<TickController>();
    Controllers::Add<ITicker>(ticker);
    ASSERT_EQ(Controllers::Get<ITicker>(), static_cast<ITicker*>(ticker));
    EXPECT_EQ(Controllers::Get<ITicker>()->id, 7);
    EXPECT_EQ(Controllers::Get<TickController>(), nullptr) << "stored under the interface";
    // This destroys the component alone and leaves its node, so the entry has to follow the
    // component's life, even through an interface pointer.
    world.Destroy(ticker);
    EXPECT_EQ(Controllers::Get<ITicker>(), nullptr);
}

// ---------------------------------------------------------------- Pool

TEST(PoolRegistry, GetCreatesOneDefaultObjectUntilAnOwnerReplacesIt) {
    World world;
    auto first = Pool::Get<Record>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Pool::Get<Record>(), first);
    auto owned = std::make_shared<Record>();
    owned->value = 42;
    // The owner's object takes the place of the default. Code that fetched the earlier one still
    // shares it and will not see later changes, so owners should register before others call Get.
    Pool::Set(owned);
    EXPECT_EQ(Pool::Get<Record>(), owned);
    EXPECT_EQ(first->value, 1) << "whoever kept the default keeps a stale object";
}

TEST(PoolRegistry, SettingNullIsLoggedAndKeepsTheEarlierObject) {
    World world;
    LogCapture logs(world);
    auto record = std::make_shared<Record>();
    Pool::Set(record);
    // A bare nullptr has no type to deduce from, so the type is named. All three forms of Set
    // refuse null, which makes three log lines.
    Pool::Set<Record>(nullptr);
    auto* group = world.CreateNode("G")->AddComponent<_EmptyGroup>();
    Pool::Set<_EmptyGroup>(group);
    Pool::Set<_EmptyGroup>(nullptr);
    Pool::Set(std::type_index(typeid(_EmptyGroup)), nullptr);
    EXPECT_EQ(Exactly(logs, engine::LogKind::Error, "Cannot set null object to Pool"), 3);
    EXPECT_EQ(Pool::Get<Record>(), record);
    EXPECT_EQ(Pool::Get<_EmptyGroup>(), group);
}

TEST(PoolRegistry, GetCreateMakesAFreshObjectEveryTimeAndNeverTouchesTheStoredOne) {
    World world;
    auto a = Pool::GetCreate<Record>();
    auto b = Pool::GetCreate<Record>();
    EXPECT_NE(a, b);
    auto stored = Pool::Get<Record>();
    EXPECT_NE(stored, a);
    EXPECT_NE(stored, b);

    int made = 0;
    // The factory counts its calls in made, so 101 and 102 prove it ran once per GetCreate, while
    // the untouched default of 2 shows when it was not used. It holds made by reference, so it
    // must not be called after made is gone.
    Pool::SetCreate<OtherRecord>([&made] {
        auto r = std::make_shared<OtherRecord>();
        r->value = 100 + ++made;
        return r;
    });
    EXPECT_EQ(Pool::GetCreate<OtherRecord>()->value, 101);
    EXPECT_EQ(Pool::GetCreate<OtherRecord>()->value, 102);
    EXPECT_EQ(Pool::Get<OtherRecord>()->value, 2) << "Get ignores the factories";
    EXPECT_EQ(made, 2);

    // With the factories dropped, GetCreate goes back to default construction; objects already
    // stored for Get are cleared by the separate call below.
    Pool::ClearAllCreate();
    EXPECT_EQ(Pool::GetCreate<OtherRecord>()->value, 2);
    Pool::ClearAllSingle();
    // The local pointer keeps the old object alive, so the new one cannot have the same address by
    // chance.
    EXPECT_NE(Pool::Get<Record>(), stored);
}

TEST(PoolRegistry, ComponentsAreHeldWeaklyAndNeverMadeUp) {
    World world;
    LogCapture logs(world);
    Node* ui = world.CreateNode("UI");
    auto* group = ui->AddComponent<_EmptyGroup>();
    group->LocateGroup();
    EXPECT_EQ(Pool::Get<_EmptyGroup>(), group);

    auto* screen = ui->AddChild("Screen")->AddComponent<SpecialScreen>();
    // The type index decides the key, so this SpecialScreen is found as a Screen. Asking for
    // SpecialScreen itself gives null and a warning, because a component is never built on demand.
    Pool::Set(std::type_index(typeid(Screen)), screen);  // a screen under a type of its choosing
    EXPECT_EQ(Pool::Get<Screen>(), screen);
    EXPECT_EQ(Pool::Get<SpecialScreen>(), nullptr);
    EXPECT_EQ(Exactly(logs, engine::LogKind::Warning, "Pool: no regtest::SpecialScreen registered in the scene"), 1);
    Pool::Get<SpecialScreen>();
    EXPECT_EQ(Exactly(logs, engine::LogKind::Warning, "Pool: no regtest::SpecialScreen registered in the scene"), 1)
        << "reported once per type";

    // The screen sits on a child of this node, so one call ends both components, and both entries
    // must read as null.
    world.Destroy(ui);
    EXPECT_EQ(Pool::Get<_EmptyGroup>(), nullptr);
    EXPECT_EQ(Pool::Get<Screen>(), nullptr);
}

TEST(PoolRegistry, AComponentComesBackAsItsTypeAndAMissIsNotKeptOnceOneIsSet) {
    World world;
    // The miss below would log a warning, so the stderr output is turned off to keep it out of the
    // test run.
    world.logSinks().SetStderr(false);
    Node* n = world.CreateNode("UI");
    // A miss must not be remembered: the Set that follows has to be visible to the next Get. The
    // component caches further down do keep their misses.
    EXPECT_EQ(Pool::Get<TickController>(), nullptr);  // looked up before any is set
    auto* ticker = n->AddComponent<TickController>();
    // This form receives a Component pointer, which does not point at the start of a
    // TickController. Get must convert it back to the whole object, or both the address and the id
    // would be wrong.
    Pool::Set(std::type_index(typeid(TickController)), static_cast<engine::Component*>(ticker));
    ASSERT_EQ(Pool::Get<TickController>(), ticker) << "the whole object, from a component pointer";
    EXPECT_EQ(Pool::Get<TickController>()->id, 7);

    world.Destroy(ticker);
    EXPECT_EQ(Pool::Get<TickController>(), nullptr);
    auto* next = n->AddComponent<TickController>();
    Pool::Set(next);
    EXPECT_EQ(Pool::Get<TickController>(), next);
    Pool::ClearAll();
    EXPECT_EQ(Pool::Get<TickController>(), nullptr);
}

// ---------------------------------------------------------------- component caches

TEST(BaseBehaviourCaches, InterfacesComeBackAsThemselvesAndReadGoneOnceDestroyed) {
    World world;
    Node* n = world.CreateNode("Owner");
    auto* owner = n->AddComponent<Owner>();
    auto* ticker = n->AddComponent<TickController>();
    ASSERT_EQ(owner->SingleGet<ITicker>(), static_cast<ITicker*>(ticker));
    // The child lookup includes the owner's own node, which is where the ticker sits.
    EXPECT_EQ(owner->SingleGetChild<ITicker>()->id, 7);
    EXPECT_EQ(Owner::SingleFind<ITicker>(), static_cast<ITicker*>(ticker));
    // All three caches were filled while the ticker lived, so null below means they notice its
    // destruction instead of handing out the old pointer.
    world.Destroy(ticker);
    EXPECT_EQ(owner->SingleGet<ITicker>(), nullptr);
    EXPECT_EQ(owner->SingleGetChild<ITicker>(), nullptr);
    EXPECT_EQ(Owner::SingleFind<ITicker>(), nullptr);
}

TEST(BaseBehaviourCaches, ALookUpThatFoundNothingKeepsAnsweringNothing) {
    World world;
    Node* n = world.CreateNode("Owner");
    auto* owner = n->AddComponent<Owner>();
    // The failed lookup is itself cached, so a Marker added afterwards stays unseen by this
    // owner's SingleGet. Components must be in place before the first lookup.
    EXPECT_EQ(owner->SingleGet<Marker>(), nullptr);
    n->AddComponent<Marker>();
    EXPECT_EQ(owner->SingleGet<Marker>(), nullptr);

    Node* child = n->AddChild("Child");
    child->SetActive(false);
    auto* hidden = child->AddComponent<Marker>();
    Node* other = world.CreateNode("Other");
    auto* otherOwner = other->AddComponent<Owner>();
    Node* otherChild = other->AddChild("Child");
    otherChild->SetActive(false);
    auto* otherHidden = otherChild->AddComponent<Marker>();
    // The flag decides whether inactive children are searched. The first call skips the hidden
    // Marker and caches the miss, so asking again with true does not search anew.
    EXPECT_EQ(otherOwner->SingleGetChild<Marker>(false), nullptr);
    EXPECT_EQ(otherOwner->SingleGetChild<Marker>(true), nullptr) << "the first call's flag decides";
    // SingleGet has already cached a miss for Marker on this owner, yet the child lookup keeps its
    // own entry and still finds the one added to the owner's node.
    EXPECT_NE(owner->SingleGetChild<Marker>(true), nullptr);
    EXPECT_NE(owner->SingleGetChild<Marker>(true), hidden) << "own components come first";
    (void)otherHidden;
}

TEST(BaseBehaviourCaches, SceneWideFindsAreSharedUntilCleared) {
    World world;
    auto* a = world.CreateNode("A")->AddComponent<Owner>();
    auto* b = world.CreateNode("B")->AddComponent<Owner>();
    // The miss is shared by all owners, so the Marker created next stays unseen through a until b
    // clears the entry. Clearing through one object therefore affects the others.
    EXPECT_EQ(Owner::SingleFind<Marker>(), nullptr);
    auto* marker = world.CreateNode("M")->AddComponent<Marker>();
    EXPECT_EQ(a->SingleFind<Marker>(), nullptr);
    b->SingleClear<Marker>();
    EXPECT_EQ(a->SingleFind<Marker>(), marker);
    world.Destroy(marker->node());
    EXPECT_EQ(a->SingleFind<Marker>(), nullptr) << "a destroyed object reads as gone";
}

TEST(BaseBehaviourCaches, NamedEntriesUseTheCustomNameOrTheQualifiedTypeName) {
    World world;
    auto* owner = world.CreateNode("Owner")->AddComponent<Owner>();
    int made = 0;
    Cached& byType = owner->SingleCreateIfNotExist<Cached>([&] { return Cached{++made}; });
    // Without a name the key is the qualified type name, so this text reaches the same entry. The
    // factory does not run again, and made stays at 1.
    Cached& byName = owner->SingleCreateIfNotExist<Cached>("regtest::Cached", [&] { return Cached{++made}; });
    EXPECT_EQ(&byType, &byName);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(owner->GetSingleCreate<Cached>()->value, 1);
    EXPECT_EQ(owner->GetSingleCreate<Cached>("List"), nullptr) << "never creates";
    // The stored type is checked as well as the key, so a mismatch answers null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(owner->GetSingleCreate<Record>("regtest::Cached"), nullptr) << "another type under the key";

    owner->SetSingleCreateIfNotExist(Cached{7}, "List");
    EXPECT_EQ(owner->GetSingleCreate<Cached>("List")->value, 7);
    // Clearing by type removes the entry under the type's name alone; the one named List needs a
    // clear by that name.
    owner->SingleClear<Cached>();
    EXPECT_EQ(owner->GetSingleCreate<Cached>(), nullptr);
    EXPECT_NE(owner->GetSingleCreate<Cached>("List"), nullptr);
    owner->SingleClear("List");
    EXPECT_EQ(owner->GetSingleCreate<Cached>("List"), nullptr);

    auto table = std::make_shared<Table>();  // configuration assets share the same rules
    table->SingleCreateIfNotExist<Cached>([] { return Cached{3}; });
    EXPECT_EQ(table->GetSingleCreate<Cached>("regtest::Cached")->value, 3);
    // This drops the created entries without naming a type or key.
    table->SingleClearCreateIfNotExist();
    EXPECT_EQ(table->GetSingleCreate<Cached>(), nullptr);
}

TEST(BaseBehaviourCaches, SetActiveFormsReachTheRightObject) {
    World world;
    Node* n = world.CreateNode("N");
    auto* owner = n->AddComponent<_EmptyController>();
    Node* other = world.CreateNode("Other");
    auto* marker = other->AddComponent<Marker>();
    // Given a component, SetActive switches the node that holds it, not the owner's node.
    owner->SetActive(marker, false);
    EXPECT_FALSE(other->activeSelf());
    owner->SetActive(other, true);
    EXPECT_TRUE(other->activeSelf());
    // The cast selects the Node overload, and a null node is ignored. With a bool alone, the call
    // below acts on the owner's own node.
    owner->SetActive(static_cast<Node*>(nullptr), false);
    owner->SetActive(false);
    EXPECT_FALSE(n->activeSelf());
}
