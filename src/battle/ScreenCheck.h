#pragma once
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

/// Whether a world point is on screen: projected through the camera to viewport coordinates,
/// x and y within 0..1 (ends included) and in front of the camera.
class ScreenCheck {
public:
    /// Without a camera nothing can be placed off screen: true.
    static bool IsOnScreen(const engine::Camera* camera, engine::Vector3 position);
    /// The same within other viewport ranges (ends included), for things that may stray past
    /// the edges or start above them.
    static bool IsOnScreen(const engine::Camera* camera, engine::Vector3 position, float xMin, float xMax,
                           float yMin, float yMax);
    /// The battle group's camera; the scene's main camera where the battle group has none.
    static const engine::Camera* BattleCamera();
    /// Both points on screen through the main camera.
    static bool BothOnMainScreen(engine::Vector3 a, engine::Vector3 b);
};
