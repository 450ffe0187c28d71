/*
 * Tests viewport positions against a range, with the plain overload using the full screen from 0
 * to 1.
 */
#include "battle/ScreenCheck.h"

#include "engine/Camera.h"
#include "modes/GamePlayGroup.h"

bool ScreenCheck::IsOnScreen(const engine::Camera* camera, engine::Vector3 position) {
    return IsOnScreen(camera, position, 0, 1, 0, 1);
}

bool ScreenCheck::IsOnScreen(const engine::Camera* camera, engine::Vector3 position, float xMin, float xMax,
                             float yMin, float yMax) {
    if (!camera) return true;
    const engine::Vector3 v = camera->WorldToViewportPoint(position);
    // A point behind the camera can still project to x and y within range, so depth is tested too.
    return v.x >= xMin && v.x <= xMax && v.y >= yMin && v.y <= yMax && v.z > 0;
}

const engine::Camera* ScreenCheck::BattleCamera() {
    if (Drovik::GamePlayGroup* group = Drovik::_BaseBehaviour::GamePlay())
        if (engine::Camera* camera = group->mainCamera.get()) return camera;
    return engine::Camera::main();
}

bool ScreenCheck::BothOnMainScreen(engine::Vector3 a, engine::Vector3 b) {
    const engine::Camera* camera = engine::Camera::main();
    // With no main camera both checks pass, so the result is true.
    return IsOnScreen(camera, a) && IsOnScreen(camera, b);
}
