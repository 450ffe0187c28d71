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
    for (int frame = 0; frame < 4; ++frame) world.Step(1.0 / 60);
    EXPECT_EQ(node->transform().position(), engine::Vector3(0, 0, -10));
}
