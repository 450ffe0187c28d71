#include "battle/ScreenCheck.h"

#include "engine/Camera.h"

bool ScreenCheck::IsOnScreen(const engine::Camera* camera, engine::Vector3 position) {
    if (!camera) return true;
    const engine::Vector3 v = camera->WorldToViewportPoint(position);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}

bool ScreenCheck::BothOnMainScreen(engine::Vector3 a, engine::Vector3 b) {
    const engine::Camera* camera = engine::Camera::main();
    return IsOnScreen(camera, a) && IsOnScreen(camera, b);
}
