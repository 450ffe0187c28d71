/*
 * Reads one primary pointer: the first touch takes precedence, and the mouse is asked only while
 * there is no touch. The world position is converted from the screen position, so both follow the
 * same choice.
 */
#include "core/InputHelper.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace Drovik {

namespace {

// A touch can still be listed when it ends or is cancelled, so a count above 0 does not prove that
// the finger is down.
bool Held(engine::TouchPhase phase) { return phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled; }

}  // namespace

bool InputHelper::IsClickDown() {
    if (engine::Input::touchCount() > 0) return Held(engine::Input::GetTouch(0).phase);
    return engine::Input::GetMouseButton(0);
}

engine::Vector3 InputHelper::GetClickScreenPos() {
    if (engine::Input::touchCount() > 0) return engine::Vector3(engine::Input::GetTouch(0).position);
    return engine::Input::mousePosition();
}

engine::Vector3 InputHelper::GetClickWorldPos(const engine::Camera* camera) {
    if (!camera) {
        engine::Log::Error("InputHelper: no camera to convert the click through");
        return engine::Vector3::zero();
    }
    return camera->ScreenToWorldPoint(GetClickScreenPos());
}

}  // namespace Drovik
