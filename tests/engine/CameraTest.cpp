/*
 * Checks conversions between screen, viewport and world space in both directions, and which camera
 * counts as the main one. Screen and viewport points carry the depth in front of the camera in z,
 * so a conversion back to world space needs no other input. The numbers rest on the default
 * orthographic size of 5, half the visible height in world units.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Quaternion.h"
#include "engine/Screen.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Room for float rounding, which grows through the matrix and division steps of a round trip.
constexpr float EPS = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
    EXPECT_NEAR(actual.z, expected.z, EPS);
}

Camera* MakeCamera(World& world, const std::string& name, Vector3 at) {
    Node* n = world.CreateNode(name);
    n->transform().SetPosition(at);
    return n->AddComponent<Camera>();
}

}  // namespace

TEST(Camera, OrthographicScreenWorldAndViewportAgree) {
    World world;  // screen 1080 x 1920
    Camera* cam = MakeCamera(world, "Cam", {2, 3, -10});
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);

    struct Case {
        Vector3 screen;
        Vector3 world;
        Vector3 viewport;
    };
    // Half the height is 5, and the width follows the aspect: 5 * 1080 / 1920 = 2.8125. With the
    // camera at x = 2, the left edge of the view lies at -0.8125.
    const float halfWidth = 5 * 1080.0f / 1920.0f;
    const Case cases[] = {
        {{540, 960, 10}, {2, 3, 0}, {0.5f, 0.5f, 10}},
        {{0, 0, 10}, {2 - halfWidth, -2, 0}, {0, 0, 10}},
        {{1080, 1920, 4}, {2 + halfWidth, 8, -6}, {1, 1, 4}},
        {{270, 1440, 0}, {2 - halfWidth / 2, 5.5f, -10}, {0.25f, 0.75f, 0}},
    };
    // Each row is checked in four directions. In the last one, screen (270, 1440) is viewport
    // (0.25, 0.75): half of 2.8125 left of x = 2 and 2.5 above y = 3, at the camera's own z of -10
    // because the depth is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.screen.x << "," << c.screen.y);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    }

    cam->orthographicSize = 10;  // zooming out doubles the world span of a pixel
    // Half the height is now 10, so the bottom edge lies at 3 - 10 = -7.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 2 * halfWidth, -7, 0});
    // A new resolution changes the aspect without touching the camera, and resets the safe area to
    // the whole screen.
    world.screen().SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.0f / 1080.0f);
    EXPECT_EQ(world.screen().safeArea, Rect(0, 0, 1920, 1080));
}

TEST(Camera, TurnedAndPerspectiveCamerasRoundTrip) {
    World world;
    Camera* cam = MakeCamera(world, "Cam", {1, -2, -5});
    // Rolling about z turns the picture but leaves the view direction along z. Depth therefore
    // stays p.z + 5, for example 12 for the point at z = 7.
    cam->transform().SetEulerAngles({0, 0, 30});
    const Vector3 points[] = {{0, 0, 0}, {3, 4, 1}, {-2, 1, 7}};
    for (bool ortho : {true, false}) {
        cam->orthographic = ortho;
        for (Vector3 p : points) {
            SCOPED_TRACE(testing::Message() << (ortho ? "orthographic " : "perspective ") << p.x << "," << p.y);
            Vector3 screen = cam->WorldToScreenPoint(p);
            EXPECT_NEAR(screen.z, p.z + 5, EPS) << "z is the depth in front of the camera";
            ExpectNear(cam->ScreenToWorldPoint(screen), p);
        }
    }
    cam->orthographic = false;
    // The roll must go first, or the top edge would no longer lie straight above the axis. At
    // depth 10 it is 5.7735 above y = -2, at z = -5 + 10 = 5.
    cam->transform().SetEulerAngles({0, 0, 0});
    // 60 degrees of view: the top edge at depth d is d * tan(30°) above the axis.
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 1, 10}), {1, -2 + 10 * 0.57735f, 5});
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMain) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera(world, "A", {});
    Camera* b = MakeCamera(world, "B", {});
    EXPECT_EQ(Camera::main(), nullptr) << "untagged cameras are not main";
    b->SetMain();
    EXPECT_EQ(Camera::main(), b);
    // Camera a wins although it was tagged later: the order of creation decides, not the order of
    // tagging.
    a->SetMain();
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    // No step follows, so a destroyed camera has to stop being main at once. The other one is
    // still disabled, which leaves none.
    world.Destroy(b->node());
    EXPECT_EQ(Camera::main(), nullptr);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(world), a);
}
