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
    /// Both points on screen through the main camera.
    static bool BothOnMainScreen(engine::Vector3 a, engine::Vector3 b);
};
