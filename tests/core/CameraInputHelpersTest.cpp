/*
 * Drives the input, camera, scrolling, grid, curve and sprite-loop helpers through a small
 * simulated world and checks the numbers they return. The input tests feed touches or a mouse
 * press and then step the world, because the helpers answer for the current frame. The Screen
 * fixture supplies the camera, canvas and button that those tests share; the later tests build
 * only what they need. Where a helper is given a missing camera, view or sprite, or an impossible
 * count, the tests expect a harmless result, in some cases with a logged error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BezierCurve.h"
#include "core/Extension.h"
#include "core/InputHelper.h"
#include "core/InputUtils.h"
#include "core/LoopFrames.h"
#include "core/ScrollExtension.h"
#include "core/TransformHelper.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LogCapture.h"

using namespace Drovik;
using engine::Node;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Each axis is compared by itself, so a failure shows which one is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The position is written last, so it is the value that stands whatever the anchor, pivot and size
// setters did to it. A RectTransform already on the node is reused.
engine::RectTransform* Place(Node* n, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 pos, Vector2 size) {
    auto* rt = n->GetOrAddComponent<engine::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// A 1080 × 1920 screen seen by an orthographic camera of size 5 at (3, 1, -10), a canvas in
// front of it with a 400 × 200 button in the middle, and an event system.
struct Screen : ::testing::Test {
    engine::World world;
    LogCapture log{world};
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;

    // The camera exists before the canvas is tied to it, and the closing step lets the whole scene
    // run one frame before a test feeds input.
    void SetUp() override {
        Node* cam = world.CreateNode("Main Camera");
        cam->transform().SetPosition({3, 1, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->SetMain();
        canvas = world.CreateNode("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetWorldCamera(camera);
        world.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
        Node* button = canvas->node()->AddChild("Button");
        Place(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
        // The image is the only component given to the button besides its rectangle, so it is what
        // makes a touch there count as being over the interface.
        button->AddComponent<engine::Image>();
        world.Step(FRAME);
    }
    // Callers step the world after this and before asking a helper, since the answer belongs to a
    // frame.
    void Touch(int finger, TouchPhase phase, Vector2 at) { world.input().FeedTouch(finger, phase, at); }
};

constexpr Vector2 FIELD{100, 100};   // empty battlefield
constexpr Vector2 BUTTON{540, 960};  // the button's centre

}  // namespace

TEST_F(Screen, ATapCountsOnlyAsOneFingerOverNoInterface) {
    Touch(0, TouchPhase::Began, FIELD);
    world.Step(FRAME);
    EXPECT_TRUE(InputUtils::PointerDown());
    EXPECT_TRUE(InputUtils::PointerOverNothing(TouchPhase::Began));
    EXPECT_TRUE(InputUtils::PointerOverNothing(engine::Input::GetTouch(0), TouchPhase::Began));
    EXPECT_TRUE(InputHelper::IsClickDown());
    EXPECT_EQ(InputHelper::GetClickScreenPos(), Vector3(FIELD.x, FIELD.y, 0));

    Touch(1, TouchPhase::Began, {900, 100});
    world.Step(FRAME);
    EXPECT_FALSE(InputUtils::PointerDown()) << "two fingers down";

    // Both fingers lift in the first step, and the second step moves past the frame in which they
    // ended, so no touch is left over for the next press.
    Touch(1, TouchPhase::Ended, {900, 100});
    Touch(0, TouchPhase::Ended, FIELD);
    world.Step(FRAME);
    world.Step(FRAME);
    EXPECT_FALSE(InputHelper::IsClickDown());

    Touch(0, TouchPhase::Began, BUTTON);
    world.Step(FRAME);
    EXPECT_FALSE(InputUtils::PointerDown()) << "began over the button";
    EXPECT_FALSE(InputUtils::PointerOverNothing(engine::Input::GetTouch(0)));
    EXPECT_TRUE(InputUtils::IsPointerOverUIObject());
    // Nothing but the place of release matters to this check; the same press and release over the
    // field below gives true.
    Touch(0, TouchPhase::Ended, BUTTON);
    world.Step(FRAME);
    EXPECT_FALSE(InputUtils::PointerUp()) << "released over the button";

    Touch(0, TouchPhase::Began, FIELD);
    world.Step(FRAME);
    Touch(0, TouchPhase::Ended, FIELD);
    world.Step(FRAME);
    EXPECT_TRUE(InputUtils::PointerUp());
    EXPECT_TRUE(InputUtils::PointerUpOverNothing());
}

TEST_F(Screen, ClickWorldPositionGoesThroughTheCamera) {
    // The centre of the screen maps to the camera's own position, and it is the button's centre as
    // well, which is why the hold below counts as over the interface.
    world.input().Press({540, 960});
    world.Step(FRAME);
    ExpectNear(InputHelper::GetClickWorldPos(camera), {3, 1, -10});
    EXPECT_FALSE(InputUtils::PointerHoldOverNothing()) << "held over the button";
    // A missing camera gives the origin and one error instead of a crash.
    ExpectNear(InputHelper::GetClickWorldPos(nullptr), {0, 0, 0});
    EXPECT_EQ(log.Count(engine::LogKind::Error, "no camera"), 1);
}

TEST_F(Screen, OrthographicBoundsAreTheCamerasViewAtDepthZero) {
    const engine::Bounds box = Extension::OrthographicBounds(camera);
    ExpectNear(box.center, {3, 1, 0});
    // The camera's size is half the view's height, so the height is 10, and the width follows from
    // the screen's shape: 10 * 1080 / 1920 = 5.625. The centre keeps the camera's x and y but lies
    // at z 0, not at -10.
    ExpectNear(box.size(), {10.0f * 1080 / 1920, 10, 0});

    camera->orthographic = false;
    const engine::Bounds none = Extension::OrthographicBounds(camera);
    ExpectNear(none.center, {0, 0, 0});
    ExpectNear(none.size(), {0, 0, 0});
    EXPECT_EQ(log.Count(engine::LogKind::Error, "The camera Main Camera is not Orthographic!"), 1);
}

TEST_F(Screen, ScrollToBringsTheCellToTheViewOnTheAxesThatScroll) {
    Node* view = canvas->node()->AddChild("View");
    Place(view, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Node* content = view->AddChild("Content");
    // The content starts at x 30 so that the result tells three outcomes apart: left alone it
    // would stay at 30, following the cell would give another value, and the expected 0 means that
    // the locked axis is reset.
    auto* contentRect = Place(content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {400, 2000});
    scroll->content = contentRect;
    Node* cell = content->AddChild("Cell");
    auto* cellRect = Place(cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, -700}, {100, 100});

    ScrollExtension::ScrollTo(scroll, cellRect);
    // The content starts at y 0 and the cell lies at -700, so the content has to move up by 0 -
    // (-700) = 700.
    EXPECT_NEAR(contentRect->anchoredPosition().y, 700, 1e-2) << "content − cell, in the view's space";
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, 0) << "the view does not scroll sideways";

    ScrollExtension::ScrollTo(nullptr, cellRect);
    EXPECT_EQ(log.Count(engine::LogKind::Error, "ScrollTo"), 1);
}

TEST(Extension, ArcPointsRunFromStartToEndAroundTheCentre) {
    std::vector<Vector3> quarter;
    for (Vector3 p : Extension::EvaluateSlerpPoints({3, 1, 0}, {1, 3, 0}, {1, 1, 0}, 4)) quarter.push_back(p);
    // A count of 4 means four steps, and with both ends included that makes five points.
    ASSERT_EQ(quarter.size(), 5u);
    ExpectNear(quarter.front(), {3, 1, 0});
    ExpectNear(quarter.back(), {1, 3, 0});
    // The radius is 2 and the angle 45 degrees, so each coordinate is the centre's 1 plus 2 *
    // 0.7071.
    ExpectNear(quarter[2], {1 + 1.41421356f, 1 + 1.41421356f, 0});  // halfway round, at the same radius

    // The radius changes linearly while the direction turns.
    std::vector<Vector3> spiral;
    for (Vector3 p : Extension::EvaluateSlerpPoints({1, 0, 0}, {0, 3, 0}, {0, 0, 0}, 2)) spiral.push_back(p);
    ASSERT_EQ(spiral.size(), 3u);
    // Halfway between radius 1 and radius 3 the distance from the centre is 2.
    EXPECT_NEAR(spiral[1].magnitude(), 2, 1e-4);

    // Opposite ends turn within the game's plane.
    std::vector<Vector3> half;
    for (Vector3 p : Extension::EvaluateSlerpPoints({1, 0, 0}, {-1, 0, 0}, {0, 0, 0}, 2)) half.push_back(p);
    ASSERT_EQ(half.size(), 3u);
    // Two opposite directions do not define a plane, so the helper must choose one. The next check
    // rules out a straight line, which would pass through the centre with length 0.
    EXPECT_NEAR(half[1].z, 0, 1e-5);
    EXPECT_NEAR(half[1].magnitude(), 1, 1e-4);

    engine::World world;
    LogCapture log{world};
    int none = 0;
    // The condition holds for every point on this arc, so the counter would rise with each point
    // yielded.
    for (Vector3 p : Extension::EvaluateSlerpPoints({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, -2)) none += p.x > -10;
    EXPECT_EQ(none, 0) << "a negative count would never end";
}

TEST(TransformHelper, GridSizesAndSpriteFit) {
    // Three columns of width 1 and two rows of height 2 get 0.5 added twice on each axis: 3 * 1 +
    // 1 = 4 and 2 * 2 + 1 = 5.
    ExpectNear(TransformHelper::GetSizeGridsFit({3, 2}, 1, 2, 0.5f), {4, 5, 0});
    engine::Sprite sprite;
    sprite.pixelSize = {100, 50};
    sprite.pixelsPerUnit = 100;  // bounds 1 × 0.5
    // The scale is the grid's size divided by the sprite's: 4 / 1 = 4 and 5 / 0.5 = 10.
    ExpectNear(TransformHelper::GetScaleSpriteFit(&sprite, {3, 2}, 1, 2, 0.5f, 0), {4, 10, 1});
    for (float angle : {90.0f, -90.0f, 270.0f})
        ExpectNear(TransformHelper::GetScaleSpriteFit(&sprite, {3, 2}, 1, 2, 0.5f, angle), {5, 8, 1});
    ExpectNear(TransformHelper::GetScaleSpriteFit(&sprite, {3, 2}, 1, 2, 0.5f, 180), {4, 10, 1});

    engine::World world;
    LogCapture log{world};
    ExpectNear(TransformHelper::GetScaleSpriteFit(nullptr, {3, 2}, 1, 2, 0.5f, 0), {1, 1, 1});
}

TEST(TransformHelper, SetRotateZTurnsAtFifteenHundredDegreesASecond) {
    engine::World world;
    Node* n = world.CreateNode("Turret");
    world.Step(FRAME);  // the frame's delta: 1/60 s, so 25° a call
    TransformHelper::SetRotateZ(n->transform(), 90);
    EXPECT_NEAR(n->transform().eulerAngles().z, 25, 1e-2);
    // The world is not stepped between calls, so each one uses the same 25 degrees. Five calls
    // would add up to 125, so the turn has to be cut off at the goal.
    for (int i = 0; i < 4; ++i) TransformHelper::SetRotateZ(n->transform(), 90);
    EXPECT_NEAR(n->transform().eulerAngles().z, 90, 1e-2) << "stops at the goal";

    TransformHelper::SetLocalY(n->transform(), 7);
    TransformHelper::SetX(n->transform(), 2);
    // The turret has no parent, so setting the local y also sets the world y.
    ExpectNear(n->transform().position(), {2, 7, 0});
}

TEST(BezierCurve, DrawsEverySegmentFromTheFirstStepOn) {
    engine::World world;
    LogCapture log{world};
    Node* n = world.CreateNode("Chain");
    auto* line = n->AddComponent<engine::LineRenderer>();
    auto* curve = n->AddComponent<BezierCurve>();
    curve->SEGMENT_COUNT = 4;
    curve->layerOrder = 3;
    // Cubic curves that share their end points need 3n + 1 points; these seven make two curves
    // that meet at the fourth.
    const Vector3 at[] = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}, {3, -3, 0}, {6, -3, 0}, {6, 0, 0}};
    for (Vector3 p : at) {
        Node* point = world.CreateNode("P");
        point->transform().SetPosition(p);
        curve->controlPoints.emplace_back(point);
    }
    world.Step(FRAME);
    EXPECT_EQ(curve->curveCount, 2);
    EXPECT_EQ(line->sortingLayerID, 3);
    // Two curves of four segments give eight points. The start at t = 0 is not among them, so the
    // first point belongs to t = 0.25 and the fourth to t = 1.
    ASSERT_EQ(line->positionCount(), 8);
    ExpectNear(line->GetPosition(0), BezierCurve::CalculateCubicBezierPoint(0.25f, at[0], at[1], at[2], at[3]));
    ExpectNear(line->GetPosition(3), at[3]);  // the first curve ends on the shared point
    ExpectNear(line->GetPosition(7), at[6]);
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x is 9/8 + 3/8 = 1.5 and y is 9/8 + 9/8
    // = 2.25.
    ExpectNear(BezierCurve::CalculateCubicBezierPoint(0.5f, at[0], at[1], at[2], at[3]), {1.5f, 2.25f, 0});

    // Six points cannot make two curves: one is drawn, and the list is reported.
    Node* other = world.CreateNode("Short");
    other->AddComponent<engine::LineRenderer>();
    auto* shortCurve = other->AddComponent<BezierCurve>();
    shortCurve->controlPoints.assign(curve->controlPoints.begin(), curve->controlPoints.begin() + 6);
    world.Step(FRAME);
    // The first four points make one whole curve and the two left over are not drawn. The
    // seven-point curve is still running in this world, so the single error also shows that a
    // proper list is not reported.
    EXPECT_EQ(shortCurve->curveCount, 1);
    EXPECT_EQ(log.Count(engine::LogKind::Error, "3n + 1"), 1);
}

TEST(LoopFrames, ShowsTheFramesInTurnOnGameTime) {
    engine::World world;
    Node* n = world.CreateNode("Flag");
    auto* renderer = n->AddComponent<engine::SpriteRenderer>();
    auto* image = n->AddComponent<engine::Image>();
    auto* loop = n->AddComponent<LoopFrames>();
    loop->fps = 8;  // a frame every 0.125 s; steps of 1/32 s keep the times exact
    for (const char* name : {"a", "b", "c"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        loop->listFrames.push_back(sprite);
    }
    std::string shown;
    for (int i = 0; i < 20; ++i) {
        world.Step(1.0 / 32);
        // The name is added only when it differs from the last one shown, so the string lists
        // changes, not steps. The null check is for the steps before the first frame appears.
        if (renderer->sprite && (shown.empty() || shown.back() != renderer->sprite->name[0]))
            shown += renderer->sprite->name;
    }
    EXPECT_EQ(shown, "abcab");  // changes at 0.125, 0.25, ... 0.625 s
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite, renderer->sprite);

    engine::Time::SetTimeScale(0);
    const auto frozen = renderer->sprite;
    for (int i = 0; i < 20; ++i) world.Step(1.0 / 32);
    // Twenty running steps would bring five changes, and five is not a multiple of three frames,
    // so a loop that ignored the time scale would end on a different sprite.
    EXPECT_EQ(renderer->sprite, frozen) << "no game time, no new frame";
}
