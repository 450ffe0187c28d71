/*
 * Steps a small world at 60 frames a second and reads the camera node's position to check how a
 * shake runs and ends. One test does this by hand with the time scale at zero; the others share a
 * fixture that has already placed the camera and stepped once. The rest position is compared
 * exactly, so a leftover offset fails.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/CameraShake.h"

TEST(CameraShake, JoltsForATenthOfARealSecondEvenFrozenThenPutsTheCameraBack) {
    engine::World world;
    engine::Node* node = world.CreateNode("Camera");
    node->transform().SetPosition({0, 0, -10});
    auto* shake = node->AddComponent<Drovik::CameraShake>();
    world.Step(1.0 / 60);
    // Game time stands still from here, so the shake can advance on real time alone.
    engine::Time::SetTimeScale(0, "test");

    shake->Shake(0.05f);
    bool moved = false;
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(1.0 / 60);
        const engine::Vector3 at = node->transform().position();
        moved |= at.x != 0 || at.y != 0;
        EXPECT_LE(std::abs(at.x), 0.05f);
        EXPECT_LE(std::abs(at.y), 0.05f);
        EXPECT_FLOAT_EQ(at.z, -10);
    }
    EXPECT_TRUE(moved);
    // Five frames have run; four more make 0.15 s, past the tenth of a second.
    for (int frame = 0; frame < 4; ++frame) world.Step(1.0 / 60);
    EXPECT_EQ(node->transform().position(), engine::Vector3(0, 0, -10));
}

namespace {

struct ShakeScene {
    ShakeScene() {
        node->transform().SetPosition({0, 0, -10});
        shake = node->AddComponent<Drovik::CameraShake>();
        world.Step(1.0 / 60);
    }
    /// Frames until the shake is over; -1 when it outlasts `limit`.
    int FramesToRest(int limit = 60) {
        // Steps before it asks, so a shake that is already over gives 1, not 0.
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step(1.0 / 60);
            if (!shake->IsShaking()) return frame;
        }
        return -1;
    }
    // Must stay above `node`: members are initialised in this order, and the next initialiser uses
    // the world.
    engine::World world;
    engine::Node* node = world.CreateNode("Camera");
    Drovik::CameraShake* shake = nullptr;
};

}  // namespace

TEST(CameraShake, AShakeDuringAShakeRunsAgainFromTheStartAndEndsAtRest) {
    ShakeScene scene;
    scene.shake->Shake(0.05f);
    scene.world.Step(1.0 / 60);
    scene.world.Step(1.0 / 60);
    ASSERT_NE(scene.node->transform().position(), engine::Vector3(0, 0, -10));

    // The second shake finds the camera shaken; it must not take that for the rest.
    scene.shake->Shake(0.5f);
    // A tenth of a second is 6 frames; the upper bound allows two more.
    const int frames = scene.FramesToRest();
    EXPECT_GE(frames, 6) << "a full tenth of a second from the second call";
    EXPECT_LE(frames, 8);
    EXPECT_EQ(scene.node->transform().position(), engine::Vector3(0, 0, -10));

    // Many hits in a row are still one shake.
    for (int hit = 0; hit < 5; ++hit) {
        scene.shake->Shake(0.05f);
        scene.world.Step(1.0 / 60);
    }
    EXPECT_GT(scene.FramesToRest(), 0);
    EXPECT_EQ(scene.node->transform().position(), engine::Vector3(0, 0, -10));
}

TEST(CameraShake, ACameraSwitchedOffMidShakeIsPutBackAndShakesAgainLater) {
    ShakeScene scene;
    scene.shake->Shake(0.05f);
    scene.world.Step(1.0 / 60);
    scene.node->SetActive(false);
    // No step lies between the switch-off and these checks, so the position must be restored
    // inside SetActive.
    EXPECT_FALSE(scene.shake->IsShaking());
    EXPECT_EQ(scene.node->transform().position(), engine::Vector3(0, 0, -10));

    scene.node->SetActive(true);
    scene.shake->Shake(0.05f);
    EXPECT_TRUE(scene.shake->IsShaking());
    EXPECT_GT(scene.FramesToRest(), 0);
    EXPECT_EQ(scene.node->transform().position(), engine::Vector3(0, 0, -10));
}
