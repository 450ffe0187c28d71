#pragma once
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

namespace Drovik {

/// Where the primary pointer is: the first touch, or the mouse without one.
class InputHelper {
public:
    /// True while the first touch, or the left mouse button, is held.
    static bool IsClickDown();
    /// The first touch's screen position (z = 0); the mouse position without a touch.
    static engine::Vector3 GetClickScreenPos();
    /// `GetClickScreenPos` in world space through `camera`; the origin (logged) without one.
    static engine::Vector3 GetClickWorldPos(const engine::Camera* camera);
};

}  // namespace Drovik
