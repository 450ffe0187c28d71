/*
 * Exercises the engine's UI inside a live World: layout, press routing, taps, scroll views,
 * widgets, tweens and animators. Apart from the two animator tests, the tests share a fixture that
 * builds a camera, a canvas and an event system. Input goes into world.input(), world.Step
 * advances one frame and lets the event system act on it, and the test then reads component state
 * or the `clicks` list. Listeners append to that list as they run, so it records both which ones
 * ran and in what order. Parameterised suites keep their cases in tables, and the press and tap
 * tables rearrange the scene through a function pointer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/BoxCollider2D.h"
#include "engine/AnimatorCatalog.h"
#include "engine/AspectRatioFitter.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ScrollRect.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/UiTap.h"
#include "engine/World.h"

#include "support/ShippedData.h"

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Reuses a RectTransform the node already has, so a node from AddButton can be placed again with
// other values. Where an axis has equal anchors, `size` is the extent itself; where the anchors
// are apart, it is added to the span between them, so -100 across a 1080-wide parent gives 980.
RectTransform* Place(Node* n, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto* rt = n->GetOrAddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A 1080 × 1920 screen, an orthographic camera of size 5 at (3, 1, -10), a canvas in front of
// it, and an event system. One canvas unit (a pixel) is 10 / 1920 world units.
struct UiFixture : ::testing::Test {
    std::vector<std::string> clicks;  // outlives the world
    World world;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    void SetUp() override {
        world.logSinks().SetStderr(false);
        Node* cam = world.CreateNode("Main Camera");
        // The camera stands off the origin, so the screen's centre is world (3, 1) and expected
        // world positions must carry that offset.
        cam->transform().SetPosition({3, 1, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->SetMain();
        Node* root = world.CreateNode("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        events = world.CreateNode("EventSystem")->AddComponent<EventSystem>();
    }

    // A centred 400 × 200 button named `name` under `parent` (the canvas by default).
    Node* AddButton(const std::string& name, Node* parent = nullptr) {
        Node* n = (parent ? parent : canvas->node())->AddChild(name);
        Place(n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        n->AddComponent<Image>();
        auto* b = n->AddComponent<Button>();
        // The listener captures `this` and writes to `clicks`. Members are destroyed in reverse
        // order, so `clicks` must stay declared before `world` to be there as long as the buttons
        // are.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return n;
    }
    // Down and up get a step each, because the event system handles input once per frame. Both
    // happen at the same point, so the press cannot turn into a drag.
    void PressAt(Vector2 screen) {
        world.input().Press(screen);
        world.Step(FRAME);
        world.input().Release(screen);
        world.Step(FRAME);
    }
};

}  // namespace

// ---------------------------------------------------------------- geometry

struct RectCase {
    const char* name;
    // These are the inputs to Place. For topRightCorner the anchor (1, 1) lies at (540, 960) from
    // the centre, and adding the position (-40, -60) gives the expected (500, 900). For
    // stretchedAlongTheBottom the pivot sits at y = -960 + 20 = -940.
    Vector2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Vector2 expectedLocal;  // pivot in canvas units from the screen's centre
    Vector2 expectedSize;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to live in the same
// namespace as RectCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
class RectPlacement : public UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectPlacement, WorldPositionFollowsAnchorsPivotAndAnchoredPosition) {
    const RectCase c = GetParam();
    Node* n = canvas->node()->AddChild("Panel");
    RectTransform* rt = Place(n, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta);
    // An orthographic size of 5 is half the view's height, so 10 world units cover 1920 pixels. A
    // local x of 500 therefore lies about 2.604 world units right of the camera, at x = 5.604.
    const float unit = 10.0f / 1920.0f;
    Vector3 world = n->transform().position();
    EXPECT_NEAR(world.x, 3 + c.expectedLocal.x * unit, 1e-4);
    EXPECT_NEAR(world.y, 1 + c.expectedLocal.y * unit, 1e-4);
    EXPECT_NEAR(world.z, -10 + canvas->planeDistance, 1e-3);
    // This is the resolved size, not the size delta that was set. The two differ for the stretched
    // case, where -100 goes in and 980 comes out.
    EXPECT_EQ(rt->size(), c.expectedSize);
    EXPECT_EQ(rt->anchoredPosition(), c.pos);
    // Through the camera the pivot lands on the screen pixel it was laid out at.
    Vector3 screen = camera->WorldToScreenPoint(world);
    // No scaler is attached here, so a canvas unit is one pixel and the local offset can be added
    // straight to the screen's centre at (540, 960).
    EXPECT_NEAR(screen.x, 540 + c.expectedLocal.x, 0.05);
    EXPECT_NEAR(screen.y, 960 + c.expectedLocal.y, 0.05);
}

// The last argument builds the test name from the case name, so names within a table must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacement,
    ::testing::Values(RectCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {100, 100}},
                      RectCase{"topRightCorner", {1, 1}, {1, 1}, {1, 1}, {-40, -60}, {200, 100}, {500, 900}, {200, 100}},
                      RectCase{"stretchedAlongTheBottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-100, 150}, {0, -940},
                               {980, 150}},
                      RectCase{"leftEdgeLowPivot", {0, 0.5f}, {0, 0.5f}, {0, 0}, {30, -10}, {50, 50}, {-510, -10}, {50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ScalerKeepsTheLayoutOnAnotherScreenAndChildrenKeepTheirAnchoredPositions) {
    auto* scaler = canvas->node()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    Node* corner = canvas->node()->AddChild("Corner");
    Place(corner, {1, 1}, {1, 1}, {1, 1}, {-40, -60}, {200, 100});
    const Vector3 before = corner->transform().position();

    // The scale is 540 / 1080 = 0.5, which shrinks the corner's offset to (20, 30) pixels and puts
    // it at (520, 930). The shape is unchanged, so the camera shows the same world area and the
    // corner's world position must stay put.
    world.screen().SetResolution(540, 960);  // same shape, half the pixels
    world.Step(FRAME);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6);
    EXPECT_NEAR(Vector3::Distance(corner->transform().position(), before), 0, 1e-4);
    Vector3 screen = camera->WorldToScreenPoint(corner->transform().position());
    EXPECT_NEAR(screen.x, 520, 0.05);
    EXPECT_NEAR(screen.y, 930, 0.05);

    // A taller screen matched on the width: the canvas grows, the corner follows its anchor.
    world.screen().SetResolution(1080, 2400);
    world.Step(FRAME);
    screen = camera->WorldToScreenPoint(corner->transform().position());
    // The width equals the reference, so the scale is back to 1 and the offset is a full (40, 60)
    // pixels again: 1080 - 40 = 1040 and 2400 - 60 = 2340.
    EXPECT_NEAR(screen.x, 1040, 0.05);
    EXPECT_NEAR(screen.y, 2340, 0.05);
    EXPECT_EQ(corner->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{-40, -60}));
}

TEST_F(UiFixture, MovingANodeByWorldPositionMovesItsAnchoredPosition) {
    Node* hand = canvas->node()->AddChild("Hand");
    RectTransform* rt = Place(hand, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    Node* target = canvas->node()->AddChild("Target");
    Place(target, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-200, -300}, {50, 50});
    // Writing a world position has to be converted back into an offset from the hand's own anchor.
    // The target's pivot is 200 left of and 300 below the top-right corner, which is (880, 1620)
    // from the bottom-left corner where the hand is anchored.
    hand->transform().SetPosition(target->transform().position());
    EXPECT_NEAR(rt->anchoredPosition().x, 1080 - 200, 1e-2);
    EXPECT_NEAR(rt->anchoredPosition().y, 1920 - 300, 1e-2);
}

// ---------------------------------------------------------------- presses

// Two overlapping buttons, A then B in hierarchy order; a press at their centre.
struct PressCase {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so a case can change nothing
    // but the two nodes it is handed.
    void (*arrange)(Node* a, Node* b);
    const char* expectedClick;  // "" for none
    bool overUi;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
class PressRouting : public UiFixture, public ::testing::WithParamInterface<PressCase> {};

// Only the press is fed, never the release, so this also fixes that a button outside a scroll view
// clicks in the very frame the finger goes down. Buttons inside a ScrollRect wait for the lift
// instead.
TEST_P(PressRouting, PressGoesToTheTopMostRaycastTargetUnderIt) {
    const PressCase c = GetParam();
    Node* a = AddButton("A");
    Node* b = AddButton("B");
    c.arrange(a, b);
    world.Step(FRAME);
    world.input().Press({540, 960});
    world.Step(FRAME);
    // Checked apart from the click because the two can differ: a button that is not interactable,
    // or is locked by its group, runs no listener yet still counts as UI under the pointer and
    // keeps the press from A below it.
    EXPECT_EQ(events->IsPointerOverUI(0), c.overUi);
    const std::vector<std::string> expected =
        std::string(c.expectedClick).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expectedClick};
    EXPECT_EQ(clicks, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressRouting,
    ::testing::Values(
        PressCase{"laterInHierarchyIsOnTop", [](Node*, Node*) {}, "B", true},
        PressCase{"higherCanvasOrderWins",
                  [](Node* a, Node*) {
                      // A's own canvas lifts it above B only because overrideSorting is set. The
                      // next case sets the same sortingOrder without the override, and B stays on
                      // top.
                      auto* own = a->AddComponent<Canvas>();
                      own->overrideSorting = true;
                      own->sortingOrder = 11;
                  },
                  "A", true},
        PressCase{"ownCanvasWithoutOverrideKeepsHierarchyOrder",
                  [](Node* a, Node*) { a->AddComponent<Canvas>()->sortingOrder = 11; }, "B", true},
        PressCase{"inactiveIsSkipped", [](Node*, Node* b) { b->SetActive(false); }, "A", true},
        PressCase{"groupLettingPressesThrough",
                  [](Node*, Node* b) { b->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, "A", true},
        PressCase{"notRaycastTarget", [](Node*, Node* b) { b->GetComponent<Image>()->raycastTarget = false; }, "A",
                  true},
        PressCase{"nonInteractableStillCatchesIt",
                  [](Node*, Node* b) { b->GetComponent<Button>()->interactable = false; }, "", true},
        PressCase{"lockedGroupStillCatchesIt",
                  [](Node*, Node* b) { b->AddComponent<CanvasGroup>()->interactable = false; }, "", true},
        PressCase{"labelOnTopPassesToItsButton",
                  [](Node*, Node* b) {
                      // Stretched anchors with a zero size delta make the label cover the whole of
                      // B. B must still get the click, although its child lies over it.
                      Node* label = b->AddChild("Label");
                      Place(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                      label->AddComponent<Text>()->text = "Go";
                  },
                  "B", true},
        PressCase{"bothAway",
                  [](Node* a, Node* b) {
                      // The buttons are 200 tall, so a shift of 600 moves A to y 1460 to 1660 and
                      // B to 260 to 460. The press at y 960 then meets neither.
                      a->GetComponent<RectTransform>()->SetAnchoredPosition({0, 600});
                      b->GetComponent<RectTransform>()->SetAnchoredPosition({0, -600});
                  },
                  "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, RaycastAllListsTopMostFirst) {
    Node* a = AddButton("A");
    Node* b = AddButton("B");
    auto* lifted = a->AddComponent<Canvas>();
    lifted->overrideSorting = true;
    lifted->sortingOrder = 2;
    world.Step(FRAME);
    // Both buttons span x 340 to 740 and y 860 to 1060. A is listed first, despite coming earlier
    // in the hierarchy, because its own canvas sorts at 2. The probes below sit at y 1061, just
    // outside, and at (739, 1059), just inside.
    auto hits = events->RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].node, a);
    EXPECT_EQ(hits[1].node, b);
    EXPECT_TRUE(events->RaycastAll({540, 960 + 101}).empty()) << "just above the buttons";
    EXPECT_EQ(events->RaycastAll({540 + 199, 960 + 99}).size(), 2u) << "just inside the corner";
}

// The answer holds for one pointer id and one frame. It is true in the frame of a press that
// landed on UI and false again on the next step without a press, so a caller has to ask in the
// frame of the press.
TEST_F(UiFixture, PointerOverUiAnswersForThisFramesPressOnly) {
    AddButton("A");
    world.Step(FRAME);
    world.input().Press({540, 960});
    world.Step(FRAME);
    EXPECT_TRUE(events->IsPointerOverUI(0));
    EXPECT_FALSE(events->IsPointerOverUI(1)) << "another finger";
    world.input().Release({540, 960});
    world.Step(FRAME);
    EXPECT_FALSE(events->IsPointerOverUI(0)) << "no press this frame";
    world.input().Press({100, 100});
    world.Step(FRAME);
    EXPECT_FALSE(events->IsPointerOverUI(0)) << "a press on empty screen";
}

namespace {
// Stands in for a game object that listens for presses. It only borrows the list, which must
// outlive the component, and it writes to the same list as the buttons, so a test can see which
// side got the press.
struct PointerJournal : Component {
    std::vector<std::string>* out = nullptr;
    explicit PointerJournal(std::vector<std::string>* o) : out(o) {}
    void OnPointerDown() override { out->push_back("ship"); }
};
}  // namespace

TEST_F(UiFixture, PressOverNoUiReachesTheColliderUnderIt) {
    Node* ship = world.CreateNode("Ship");
    ship->transform().SetPosition({3, 1, 0});  // under the screen's centre
    // Two world units are 384 pixels here, so the collider reaches 192 pixels either way from the
    // screen's centre.
    ship->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    ship->AddComponent<PointerJournal>(&clicks);
    world.Step(FRAME);
    PressAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"ship"}));
    EXPECT_FALSE(events->IsPointerOverUI(0));

    clicks.clear();
    AddButton("A");  // now the UI covers the ship
    world.Step(FRAME);
    PressAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "the UI took the press";

    clicks.clear();
    // The button still lies over the ship, but with the event system disabled it no longer takes
    // the press, which falls through to the collider.
    events->SetEnabled(false);
    PressAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"ship"})) << "without an event system the UI claims nothing";
}

// The expected order is onPress, then onClick, then onRelease. The click falls between the other
// two because it belongs to the frame in which the finger goes down.
TEST_F(UiFixture, PressAndReleaseReachTheButtonInOrder) {
    Node* a = AddButton("A");
    auto* button = a->GetComponent<Button>();
    button->onPress.AddListener([this] { clicks.push_back("press"); });
    button->onRelease.AddListener([this] { clicks.push_back("release"); });
    world.Step(FRAME);
    PressAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"press", "A", "release"}));
}

// ---------------------------------------------------------------- taps

struct TapCase {
    const char* name;
    void (*arrange)(Node* button, EventSystem* events);
    // Serves as both the expected result of ui::Tap and the switch for whether the listeners
    // should have run, so a refused tap must also leave `clicks` empty.
    bool taken;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
class PlayerTap : public UiFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(PlayerTap, TapLikeAPlayerIsRefusedWhereAPlayerCouldNotTap) {
    const TapCase c = GetParam();
    Node* a = AddButton("A");
    a->GetComponent<Button>()->onClick.AddListener([this] { clicks.push_back("second listener"); });
    c.arrange(a, events);
    // There is no Step between arranging the scene and the tap, so Tap has to judge by the current
    // state of the node, its parents and the event system, and run the listeners before it
    // returns.
    EXPECT_EQ(ui::Tap(a), c.taken);
    const std::vector<std::string> expected =
        c.taken ? std::vector<std::string>{"A", "second listener"} : std::vector<std::string>{};
    EXPECT_EQ(clicks, expected);
}

// In inactiveParent and groupLocked the parent is the canvas node itself, so these cases check
// that a state set on an ancestor reaches the button. In eventSystemDestroyed the refusal must
// hold right after Destroy, with no frame in between.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerTap,
    ::testing::Values(TapCase{"normal", [](Node*, EventSystem*) {}, true},
                      TapCase{"inactiveNode", [](Node* b, EventSystem*) { b->SetActive(false); }, false},
                      TapCase{"inactiveParent", [](Node* b, EventSystem*) { b->parent()->SetActive(false); }, false},
                      TapCase{"notInteractable",
                              [](Node* b, EventSystem*) { b->GetComponent<Button>()->interactable = false; }, false},
                      TapCase{"buttonDisabled",
                              [](Node* b, EventSystem*) { b->GetComponent<Button>()->SetEnabled(false); }, false},
                      TapCase{"groupLocked",
                              [](Node* b, EventSystem*) { b->parent()->AddComponent<CanvasGroup>()->interactable = false; },
                              false},
                      TapCase{"eventSystemDisabled", [](Node*, EventSystem* es) { es->SetEnabled(false); }, false},
                      TapCase{"eventSystemDestroyed",
                              [](Node* b, EventSystem* es) { b->world().Destroy(es->node()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Calling Invoke directly skips the checks that Tap makes: the listeners run although the button
// is not interactable and the event system is off.
TEST_F(UiFixture, InvokeFromCodeAlwaysRunsTheListenersInOrder) {
    Node* a = AddButton("A");
    auto* button = a->GetComponent<Button>();
    button->onClick.AddListener([this] { clicks.push_back("second"); });
    button->onClick.AddListener([this] { clicks.push_back("third"); });
    button->interactable = false;
    events->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "second", "third"}));
    EXPECT_FALSE(ui::Tap(a));
    button->onClick.RemoveAllListeners();
    button->onClick.Invoke();
    // The count is still 3, which covers both the refused Tap and the Invoke after the listeners
    // were removed.
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(UiFixture, CurrentEventSystemIsNoneWhileAbsentOrDisabled) {
    EXPECT_EQ(EventSystem::current(), events);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    Node* a = AddButton("A");
    world.Step(FRAME);
    PressAt({540, 960});
    EXPECT_TRUE(clicks.empty()) << "no event system, no UI presses";
    events->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), events);
    // current() must stop returning the event system as soon as Destroy is called; no Step follows
    // before the check.
    world.Destroy(events->node());
    EXPECT_EQ(EventSystem::current(), nullptr);
    (void)a;
}

// ---------------------------------------------------------------- widgets

TEST_F(UiFixture, WidgetsKeepTheirState) {
    Node* n = canvas->node()->AddChild("Icon");
    auto* rt = Place(n, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* image = n->AddComponent<Image>();
    image->type = Image::Type::Filled;
    // The fill amount is clamped to the range 0 to 1, so 1.5 reads back as 1 and -0.5 as 0.
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);

    image->SetNativeSize();  // no sprite: nothing
    // With stretched anchors and a zero size delta the rect is the whole canvas, and SetNativeSize
    // without a sprite has to leave it that way.
    EXPECT_EQ(rt->size(), (Vector2{1080, 1920}));
    // The native size is pixels * 100 / 50 for this sprite: 64 becomes 128 and 32 becomes 64.
    image->sprite = std::make_shared<Sprite>(Sprite{"gem", {64, 32}, 50});
    image->SetNativeSize();
    EXPECT_EQ(rt->size(), (Vector2{128, 64})) << "100 pixels per canvas unit";

    auto grey = std::make_shared<Material>(Material{"grayScale", true});
    EXPECT_FALSE(image->isGrey());
    image->material = grey;
    EXPECT_TRUE(image->isGrey());

    auto* label = canvas->node()->AddChild("Label")->AddComponent<Text>();
    const std::string rich = "<color=#FF0000>1.5A</color> <b>gold</b> <size=40>x2</size>";
    label->text = rich;
    // The markup is kept in the text as written; reading it back must not strip the tags.
    EXPECT_EQ(label->text, rich);

    auto* group = n->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    image->color.a = 0.5f;
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.25f);
}

TEST_F(UiFixture, GridPlacesActiveCellsAndFitsItsContent) {
    Node* list = canvas->node()->AddChild("List");
    auto* listRect = Place(list, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {210, 10});
    auto* grid = list->AddComponent<GridLayout>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->fitContent = true;
    std::vector<Node*> cells;
    for (int i = 0; i < 6; ++i) {
        Node* c = list->AddChild("Cell" + std::to_string(i));
        c->AddComponent<RectTransform>();
        cells.push_back(c);
    }
    cells[1]->SetActive(false);  // skipped: the others close up
    // Runs the layout at once, so the sizes and positions below can be read without stepping a
    // frame.
    Canvas::ForceUpdateCanvases(world);
    // Five active cells in two columns need three rows, so the height is 3 * 50 + 2 * 10 = 170.
    // fitContent replaces the height of 10 that the list was given.
    EXPECT_FLOAT_EQ(listRect->size().y, 3 * 50 + 2 * 10);
    // Cell 4 is the fourth active one: second column, second row, from the list's top-left.
    Vector3 topLeft = list->transform().TransformPoint({-105, 0, 0});
    Vector3 cell = cells[4]->transform().position();
    // Both points are taken into the list's local space, so the canvas's world scale drops out and
    // the difference is in canvas units. The list's pivot is at the middle of its top edge and it
    // is 210 wide, which puts its top-left corner at x = -105.
    Vector3 local = list->transform().InverseTransformPoint(cell) - list->transform().InverseTransformPoint(topLeft);
    // The cell's centre is one column and one gap in, plus half a cell: 100 + 10 + 50 = 160
    // across, and 50 + 10 + 25 = 85 down.
    EXPECT_NEAR(local.x, 110 + 50, 1e-3);
    EXPECT_NEAR(local.y, -(60 + 25), 1e-3);
    EXPECT_EQ(cells[4]->GetComponent<RectTransform>()->size(), (Vector2{100, 50}));
}

// The content is 600 tall in a 200-tall view, so it can travel 400. Position 1 is the top, with
// offset 0, and position 0 is the bottom, with offset 400; 0.5 gives 200.
TEST_F(UiFixture, ScrollViewNormalisedPosition) {
    Node* view = canvas->node()->AddChild("Scroll View");
    Place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    Node* content = view->AddChild("Content");
    auto* contentRect = Place(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    scroll->content = contentRect;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5) << "content's top at the view's top";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentRect->anchoredPosition().y, 400, 1e-3) << "scrolled to the bottom";
    scroll->SetNormalizedPosition({1, 0.5f});
    EXPECT_NEAR(contentRect->anchoredPosition().y, 200, 1e-3);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, 0) << "the horizontal axis does not scroll";
}

/// A 400 x 600 view at the screen's centre over a 2000-tall content hanging from its top, with
/// a button at the view's centre and one below the view's bottom edge.
struct ScrollFixture : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    const Vector2 centre{540, 960};

    void SetUp() override {
        // The base SetUp must come first, because it creates the canvas that the view is added to.
        UiFixture::SetUp();
        Node* view = canvas->node()->AddChild("Scroll View");
        Place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        // Gives the view a graphic of its own. The content has none, so without it a finger that
        // goes down between the buttons, as in the flick test, would meet no UI.
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = Place(view->AddChild("Content"), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        scroll->content = content;
        // The view spans y 660 to 1260 on the screen and the content starts at its top. This
        // button is therefore centred at y 960, and the next one at 560, which is 100 below the
        // view's bottom edge.
        Place(AddButton("inside", content->node()), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {300, 100});
        Place(AddButton("below", content->node()), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -700}, {300, 100});
    }
    /// A finger down at `from`, moved `steps` frames by `step` each, then lifted there.
    void Drag(Vector2 from, Vector2 step, int steps) {
        // The press gets its own frame before any movement, and each move is stepped separately,
        // so the scroll view sees a finger travelling over time rather than one jump.
        world.input().Press(from);
        world.Step(FRAME);
        Vector2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            world.input().Move(at);
            world.Step(FRAME);
        }
        world.input().Release(at);
        world.Step(FRAME);
    }
    // The content hangs from the view's top by its own top edge, so its anchored y is the distance
    // scrolled: 0 at the top and 2000 - 600 = 1400 at the end.
    float Offset() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollFixture, ADragMovesTheContentUnderTheFingerAndPressesNothing) {
    // With inertia off, nothing is added after the lift, so the offset can be compared with the
    // finger's travel.
    scroll->inertia = false;
    Drag(centre, {0, 20}, 10);
    // The finger travels 10 * 20 = 200. The content may trail it by the distance spent on
    // recognising the drag, at most the threshold plus one step of 20, but must not overtake it.
    EXPECT_GT(Offset(), 200 - EventSystem::DRAG_THRESHOLD - 20);
    EXPECT_LE(Offset(), 200.01f);
    EXPECT_TRUE(clicks.empty()) << "a drag is no press";
    // Back down past the start: the content's top stops at the view's.
    Drag(centre, {0, -40}, 10);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollFixture, AButtonInAScrollViewIsPressedWhenTheFingerLiftsWithoutDragging) {
    world.input().Press(centre);
    world.Step(FRAME);
    EXPECT_TRUE(clicks.empty()) << "not yet: it may become a drag";
    // Half the threshold is too little to count as a drag, so the lift still clicks and the
    // content has not moved.
    world.input().Move(centre + Vector2{0, EventSystem::DRAG_THRESHOLD / 2});
    world.Step(FRAME);
    world.input().Release(centre);
    world.Step(FRAME);
    EXPECT_EQ(clicks, std::vector<std::string>{"inside"});
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollFixture, WhatTheViewClipsAwayTakesNoPress) {
    // The lower button lies under the screen point 100 px below the view, outside its rectangle.
    PressAt(centre + Vector2{0, -400});
    EXPECT_TRUE(clicks.empty());
    // Scrolled into the view, it takes one.
    scroll->ScrollBy({0, 400});
    // Scrolling by 400 raises the lower button from y 560 to 960, the centre, and moves the upper
    // one to 1360, out of the view.
    PressAt(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"below"});
}

TEST_F(ScrollFixture, TheWheelTurnsTheViewUnderThePointerWithinItsBounds) {
    // A negative wheel value scrolls towards the content's end, so -2 raises the offset by twice
    // the sensitivity.
    world.input().FeedScroll({0, -2}, centre);
    world.Step(FRAME);
    EXPECT_FLOAT_EQ(Offset(), 2 * scroll->scrollSensitivity);
    world.input().FeedScroll({0, 5}, centre);
    world.Step(FRAME);
    EXPECT_FLOAT_EQ(Offset(), 0) << "never above the content's top";
    world.input().FeedScroll({0, -100}, centre);
    world.Step(FRAME);
    EXPECT_FLOAT_EQ(Offset(), 1400) << "never past its end";
    // Outside the view the wheel turns nothing.
    world.input().FeedScroll({0, 3}, {100, 100});
    world.Step(FRAME);
    EXPECT_FLOAT_EQ(Offset(), 1400);
}

TEST_F(ScrollFixture, AFlickGlidesOnSlowingAndStopsAtTheEnd) {
    // The drag starts at y 710, below the upper button, and moves up by 4 * 40 = 160. Inertia is
    // left on, so the speed at the lift carries the content further.
    Drag(centre + Vector2{0, -250}, {0, 40}, 4);
    const float released = Offset();
    EXPECT_GT(scroll->velocity.y, 0);
    world.Step(FRAME);
    EXPECT_GT(Offset(), released) << "it glides on";
    const float speed = scroll->velocity.y;
    world.Step(FRAME);
    EXPECT_LT(scroll->velocity.y, speed) << "slowing";
    for (int i = 0; i < 600; ++i) world.Step(FRAME);
    // Exact equality is intended: a glide that only kept shrinking its speed by a factor could
    // stay above zero, so it has to be brought to a real stop.
    EXPECT_EQ(scroll->velocity.y, 0);
    EXPECT_LE(Offset(), 1400);
    // A strong flick runs into the end and stops there.
    Drag(centre + Vector2{0, -250}, {0, 200}, 3);
    for (int i = 0; i < 600; ++i) world.Step(FRAME);
    EXPECT_FLOAT_EQ(Offset(), 1400);
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(UiFixture, AspectFitterFitsOrCoversItsParent) {
    Node* frame = canvas->node()->AddChild("Frame");
    Place(frame, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    Node* picture = frame->AddChild("Picture");
    auto* rt = picture->AddComponent<RectTransform>();
    auto* fitter = picture->AddComponent<AspectRatioFitter>();
    fitter->aspectRatio = 1;
    fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    // The parent is 400 x 200 and the ratio is width over height. At ratio 1, fitting inside is
    // limited by the height and gives 200 x 200, while covering is set by the width and gives 400
    // x 400.
    fitter->Apply();
    EXPECT_EQ(rt->size(), (Vector2{200, 200}));
    fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    fitter->Apply();
    EXPECT_EQ(rt->size(), (Vector2{400, 400}));
    // This mode starts from the width the previous step left, 400, and derives the height as 400 /
    // 2 = 200, so the order of these checks matters.
    fitter->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    fitter->aspectRatio = 2;
    fitter->Apply();
    EXPECT_EQ(rt->size(), (Vector2{400, 200}));
}

TEST_F(UiFixture, TweensDriveUiValuesAndDieWithTheirNode) {
    Node* panel = canvas->node()->AddChild("Panel");
    auto* rt = Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* image = panel->AddComponent<Image>();
    auto& tweens = world.tweens();
    // Several tweens run side by side on the same objects: position and size on one rect, fill and
    // colour on one image. None of them may cancel another.
    tweens.Fade(group, 0, 0.5f);
    tweens.FillAmount(image, 0.25f, 0.5f);
    tweens.AnchorPos(rt, {30, -40}, 0.5f);
    tweens.SizeDelta(rt, {200, 50}, 0.5f);
    tweens.ColorTo(image, Color::red(), 0.5f);
    // The handle is a plain number, so it can still be asked about once the tween has ended.
    const int zoom = tweens.OrthoSize(camera, 6, 0.5f).handle();
    // 40 frames are about 0.67 s, enough for the 0.5 s tweens to finish and land on their exact
    // end values.
    for (int i = 0; i < 40; ++i) world.Step(FRAME);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, -40}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{200, 50}));
    EXPECT_EQ(image->color, Color::red());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    EXPECT_FALSE(tweens.IsTweening(zoom));

    // Lasts 1 s and is cut off after one frame, so it can only be gone because its node was
    // destroyed, not because it ran out.
    const int fade = tweens.Fade(image, 0, 1).handle();
    world.Step(FRAME);
    world.Destroy(panel);
    world.Step(FRAME);
    EXPECT_FALSE(tweens.IsTweening(fade)) << "the tween went with its node";
}

// ---------------------------------------------------------------- animators

TEST(UiAnimator, TriggerPlaysTheStateAndItsEventsThenMovesOn) {
    std::vector<std::pair<std::string, float>> heard;
    World world;
    world.logSinks().SetStderr(false);
    AnimatorCatalog catalog;
    // Load returns how many controllers it accepted. "broken" names a default state it does not
    // have, so it is left out while "panel" is still loaded, which makes 1.
    ASSERT_EQ(catalog.Load(R"({"panel": {"default": "Idle",
        "states": {"Idle": {"duration": 1, "loop": true},
                   "Play": {"duration": 0.5, "next": "Idle", "events": [{"function": "OnShowDone", "time": 0.4}]}},
        "transitions": [{"trigger": "Play", "to": "Play"}]},
        "broken": {"default": "Nowhere", "states": {"Idle": {}}}})"),
              1u);
    auto* animator = world.CreateNode("Panel")->AddComponent<Animator>();
    animator->SetController(catalog.Find("panel"));
    animator->onEvent.AddListener([&](const std::string& f) { heard.push_back({f, Time::unscaledTime()}); });
    animator->unscaledTime = true;
    Time::SetTimeScale(0);  // panels animate while the game is stopped
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Taken before the trigger is set, so the event's time can be measured from here.
    const float t0 = Time::unscaledTime();
    animator->SetTrigger("Play");
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Play"));
    EXPECT_FALSE(animator->GetTrigger("Play")) << "the transition took the trigger";
    // Longer than the 0.5 s of "Play", so the state runs out and moves to "Idle" through its
    // `next` entry. The event must have fired exactly once on the way.
    for (int i = 0; i < 40; ++i) world.Step(FRAME);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "OnShowDone");
    // The trigger is picked up in the step after t0, which adds one frame to the event's 0.4 s.
    // Time advances in whole frames, so the result may be off by one more.
    EXPECT_NEAR(heard[0].second - t0, 0.4f + FRAME, FRAME + 1e-4);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->triggerLog(), (std::vector<std::string>{"Play"}));
}

TEST(UiAnimator, BoolsMoveBetweenStatesAndShippedControllersLoad) {
    const std::string text = ShippedDataText("animators.json");
    ASSERT_FALSE(text.empty()) << "data/animators.json is missing";
    World world;
    AnimatorCatalog catalog;
    // The expected count is the number of top-level entries in the file, so a single controller
    // that fails to load makes this test fail.
    ASSERT_EQ(catalog.Load(text), nlohmann::json::parse(text).size());
    auto* animator = world.CreateNode("Toggle")->AddComponent<Animator>();
    // Ties the test to the shipped data: the file must hold a "toggle_open" controller that starts
    // in "Closed" and follows the "open" bool to "Open" and back, one step per change.
    animator->SetController(catalog.Find("toggle_open"));
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Closed"));
    animator->SetBool("open", true);
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Open"));
    animator->SetBool("open", false);
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(UiFixture, SkeletonGraphicPlaysInsideTheUi) {
    Node* n = canvas->node()->AddChild("Preview");
    n->AddComponent<RectTransform>();
    auto* graphic = n->AddComponent<SkeletonGraphic>();
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("Idle", 0.5f);
    graphic->SetSkeletonData(data);
    // The test never adds a SkeletonPlayer itself; it relies on one being on the node once the
    // SkeletonGraphic is there.
    auto entry = n->GetComponent<SkeletonPlayer>()->SetAnimation(0, "Idle", true);
    for (int i = 0; i < 40; ++i) world.Step(FRAME);
    // A loop of 0.5 s ends once within 40 frames, about 0.67 s; the second pass would end only at
    // 1 s.
    EXPECT_EQ(entry->completions(), 1);
    graphic->raycastTarget = true;
    EXPECT_EQ(events->RaycastAll({540, 960}).size(), 1u) << "a skeleton picture takes presses too";
}
