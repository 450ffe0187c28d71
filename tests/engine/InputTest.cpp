/*
 * Checks how input fed from outside becomes visible to game code, and how presses reach components
 * on colliders. Fed changes are queued and take effect at the next Step; the static Input readers
 * then answer for that frame, in fixed and normal updates alike. A press is offered to the UI
 * handler first, and if that does not claim it, goes through the main camera to the top-most
 * collider, whose node's live components hear OnPointerDown. PressScene sets up such a camera and
 * turns a tap into the list of names that heard it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Counts what the readers answer in each phase of the frame.
struct Latch : Component {
    // The readers return bools, so each sum counts the calls that saw true. A frame with two fixed
    // steps can therefore add 2 to the fixed counters but only 1 to the update ones.
    int fixedDown = 0, updateDown = 0, updateHeld = 0, fixedUp = 0, updateUp = 0;
    void FixedUpdate() override {
        fixedDown += Input::GetMouseButtonDown(0);
        fixedUp += Input::GetMouseButtonUp(0);
    }
    void Update() override {
        updateDown += Input::GetMouseButtonDown(0);
        updateHeld += Input::GetMouseButton(0);
        updateUp += Input::GetMouseButtonUp(0);
    }
};

}  // namespace

// ---------------------------------------------------------------- visibility

TEST(InputFrame, APressIsVisibleForItsWholeFrameWithNoneOrTwoFixedSteps) {
    World world;
    auto* latch = world.CreateNode("Latch")->AddComponent<Latch>();
    // A fixed step is 0.02 s here, so this frame uses up its time exactly and leaves nothing over
    // for the steps counted below.
    world.Step(0.02);  // starts the latch

    world.input().Press({10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "fed input waits for the next frame";
    world.Step(0.04);  // two fixed steps
    EXPECT_EQ(latch->fixedDown, 2);
    EXPECT_EQ(latch->updateDown, 1);
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));

    // This leaves 0.01 s in the accumulator, which the next frame of 0.01 s completes to one fixed
    // step.
    world.Step(0.01);  // no fixed step; still held, no longer down
    EXPECT_EQ(latch->fixedDown, 2);
    EXPECT_EQ(latch->updateDown, 1);
    EXPECT_EQ(latch->updateHeld, 2);

    world.input().Release({12, 20});
    world.Step(0.01);  // the accumulator reaches one fixed step
    EXPECT_EQ(latch->fixedUp, 1);
    EXPECT_EQ(latch->updateUp, 1);
    EXPECT_EQ(latch->updateHeld, 2) << "not held in the frame it is released";

    world.input().Press({0, 0});
    // The release frame emptied the accumulator, so 0.01 s is half a fixed step and only Update
    // sees this press.
    world.Step(0.01);  // a press in a frame without any fixed step
    EXPECT_EQ(latch->updateDown, 2);
    EXPECT_EQ(latch->fixedDown, 2);
    world.Step(0.01);
    // The press was new in the previous frame only, so the count does not move although the button
    // is still held.
    EXPECT_EQ(latch->updateDown, 2);
}

TEST(InputFrame, ASecondChangeOfTheSameButtonOrKeyWaitsForTheNextFrame) {
    World world;
    // Changes wait per button and per key, not in one common queue. The button has three changes
    // and needs three frames, Space has two and needs two, and Escape has one and goes down in the
    // first frame although it was fed last.
    Input& in = world.input();
    in.Press({1, 1});
    in.Release({5, 5});
    in.Press({7, 7});
    in.KeyDown(KeyCode::Space);
    in.KeyUp(KeyCode::Space);
    in.KeyDown(KeyCode::Escape);

    struct Frame {
        bool down, held, up;
        float x;
        bool spaceDown, space, spaceUp, escapeDown;
    };
    // The position travels with its change: x is 1 with the first press, 5 with the release and 7
    // with the second press, even though all three were fed before the first frame. The fourth
    // frame has nothing left to apply, so the button is just held.
    const Frame frames[] = {
        {true, true, false, 1, true, true, false, true},
        {false, false, true, 5, false, false, true, false},
        {true, true, false, 7, false, false, false, false},
        {false, true, false, 7, false, false, false, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        world.Step(1.0 / 60);
        const Frame& f = frames[i];
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
        EXPECT_EQ(Input::mousePosition().x, f.x);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), f.spaceDown);
        EXPECT_EQ(Input::GetKey(KeyCode::Space), f.space);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), f.spaceUp);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), f.escapeDown);
        // Escape is never released, so it reads as held in all four frames.
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
}

TEST(InputFrame, TouchesCarryPhasesFingerIdsAndDeltas) {
    World world;
    Input& in = world.input();
    in.Press({100, 100});  // finger 0
    in.FeedTouch(1, TouchPhase::Began, {200, 200});
    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // Two moves of one finger in one frame merge: the last position wins and the delta covers the
    // whole way, from (200, 200) to (220, 180).
    in.FeedTouch(1, TouchPhase::Moved, {210, 190});
    in.FeedTouch(1, TouchPhase::Moved, {220, 180});
    in.FeedTouch(0, TouchPhase::Ended, {100, 100});
    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 2);
    // A lifted finger is still listed in the frame it ends, and finger 0 also reads as mouse
    // button 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    const Touch moved = Input::GetTouch(1);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, Vector2(220, 180));
    EXPECT_EQ(moved.deltaPosition, Vector2(20, -20));

    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 0 has left the list, so index 0 is now finger 1. The index is a place in the list,
    // not a finger id.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    world.logSinks().SetStderr(false);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range answers a default";
}

TEST(InputFrame, WithoutMultiTouchOnlyTheFirstFingerIsReported) {
    World world;
    Input& in = world.input();
    Input::SetMultiTouchEnabled(false);
    in.FeedTouch(3, TouchPhase::Began, {50, 50});
    in.Press({10, 10});  // a second finger while the first is down: never reported
    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    // The reported finger is the one that touched first, whatever its id; finger 0 came second, so
    // it does not show up as the mouse either.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    in.FeedTouch(3, TouchPhase::Ended, {50, 50});
    in.FeedTouch(4, TouchPhase::Began, {60, 60});  // touches as the first one leaves: next frame
    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Finger 4 was held back while finger 3 still filled the single place, and begins now with its
    // Began phase intact.
    world.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

// ---------------------------------------------------------------- presses on colliders

namespace {

struct Tapped : Component {
    std::vector<std::string>* out;
    // The list is borrowed, so it must outlive the component.
    explicit Tapped(std::vector<std::string>* o) : out(o) {}
    void OnPointerDown() override { out->push_back(name()); }
};

// Screen 1080 x 1920, main camera at z = -10 with half height 5: the screen's centre is the
// world's origin and 192 pixels are one world unit.
struct PressScene {
    // Members are destroyed in reverse order, so the list is declared before the world whose
    // components point to it.
    std::vector<std::string> tapped;  // outlives the world
    World world;
    PressScene() {
        Node* cam = world.CreateNode("Camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetMain();
    }
    Node* Target(const std::string& name, Vector3 at, Node* parent = nullptr) {
        Node* n = parent ? parent->AddChild(name) : world.CreateNode(name);
        // The position is set in world space after parenting, so a target lands at the given point
        // under a parent too.
        n->transform().SetPosition(at);
        n->AddComponent<BoxCollider2D>();
        n->AddComponent<Tapped>(&tapped);
        return n;
    }
    // Uses two frames, one for the press and one for the release, so that the button is up again
    // and the next tap counts as a new press. The list is cleared first, so the result holds this
    // tap alone.
    std::vector<std::string> Tap(Vector2 screen) {
        tapped.clear();
        world.input().Press(screen);
        world.Step(1.0 / 60);
        world.input().Release(screen);
        world.Step(1.0 / 60);
        return tapped;
    }
};

const Vector2 CENTRE{540, 960};
using Names = std::vector<std::string>;

}  // namespace

TEST(PointerDispatch, GoesToTheTopMostColliderUnderThePress) {
    PressScene s;
    s.Target("Far", {0, 0, 1});
    Node* near = s.Target("Near", {0, 0, -1});
    s.world.Step(1.0 / 60);
    EXPECT_EQ(s.Tap(CENTRE), Names{"Near"}) << "nearest to the camera first";
    // 384 pixels are two world units to the right, outside both boxes.
    EXPECT_EQ(s.Tap({540 + 192 * 2, 960}), Names{}) << "nothing under it";

    near->transform().SetPosition({0, 0, 1});  // same depth now: the later in the hierarchy
    EXPECT_EQ(s.Tap(CENTRE), Names{"Near"});
    Node* group = s.world.CreateNode("Group");
    // As first sibling, the group puts Child ahead of Far and Near in the hierarchy. All three
    // share z = 1, so the tie goes to Near, the last; moving the group to the end hands it to
    // Child.
    group->SetAsFirstSibling();
    Node* child = s.Target("Child", {0, 0, 1}, group);
    s.world.Step(1.0 / 60);
    EXPECT_EQ(s.Tap(CENTRE), Names{"Near"});
    group->SetAsLastSibling();
    EXPECT_EQ(s.Tap(CENTRE), Names{"Child"});

    child->SetLayer(Layers::IGNORE_RAYCAST);
    EXPECT_EQ(s.Tap(CENTRE), Names{"Near"}) << "\"Ignore Raycast\" is never pressed";
    // The camera stands at z = -10 and looks towards greater z, so -20 is behind it. Child is on
    // the ignored layer, which leaves Far.
    near->transform().SetPosition({0, 0, -20});
    EXPECT_EQ(s.Tap(CENTRE), Names{"Far"}) << "behind the camera";
    s.Target("Right", {1, 0, 0});
    s.world.Step(1.0 / 60);
    // 192 pixels right of the centre is x = 1, the middle of the new target.
    EXPECT_EQ(s.Tap({540 + 192, 960}), Names{"Right"});
}

TEST(PointerDispatch, OnlyLiveComponentsOfTheNodeHearIt) {
    PressScene s;
    Node* t = s.Target("T", {0, 0, 0});
    // The node now has three listeners, one of them disabled, so a tap is heard twice.
    t->AddComponent<Tapped>(&s.tapped)->SetEnabled(false);
    t->AddComponent<Tapped>(&s.tapped);
    s.world.Step(1.0 / 60);
    EXPECT_EQ(s.Tap(CENTRE), (Names{"T", "T"}));
    // Without a live collider the node can't be hit, even though its listeners are still enabled.
    t->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(s.Tap(CENTRE), Names{});
}

TEST(PointerDispatch, NoneWhenTheUiClaimsThePressOrNoCameraIsMain) {
    PressScene s;
    s.Target("T", {0, 0, 0});
    s.world.Step(1.0 / 60);
    std::vector<PointerPress> offered;
    // The handler captures this flag by reference, so changing it later changes the answer without
    // installing a new handler.
    bool claim = true;
    s.world.input().SetUiHandler([&](const PointerPress& p) {
        offered.push_back(p);
        return claim;
    });
    EXPECT_EQ(s.Tap(CENTRE), Names{});
    // A tap lasts two frames, so a second offer in the release frame would show up here.
    ASSERT_EQ(offered.size(), 1u) << "offered once, in the frame it began";
    EXPECT_EQ(offered[0].screenPosition, CENTRE);
    EXPECT_EQ(offered[0].fingerId, 0);

    claim = false;
    EXPECT_EQ(s.Tap(CENTRE), Names{"T"});
    // An empty handler removes the UI's say, and presses go straight to the colliders.
    s.world.input().SetUiHandler({});
    EXPECT_EQ(s.Tap(CENTRE), Names{"T"});

    // Taking the tag off leaves no main camera, and without one a screen point can't be matched to
    // a collider.
    Camera::main()->node()->SetTag("Untagged");
    EXPECT_EQ(s.Tap(CENTRE), Names{});
}
