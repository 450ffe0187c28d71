/*
 * Decides whether touches and mouse clicks fall on the interface, by asking the current event
 * system in two ways: its answer for a finger id, and a ray cast at the pointer position. The
 * tests by phase and by mouse button use both ways, while the overloads that take a `Touch` rely
 * on the finger id alone.
 */
#include "core/InputUtils.h"

#include "engine/EventSystem.h"
#include "engine/Input.h"

namespace Drovik {

bool InputUtils::IsPointerOverUIObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    return !events->RaycastAll(engine::Vector2(engine::Input::mousePosition())).empty();
}

bool InputUtils::IsOverInterface(int fingerId) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    return events->IsPointerOverUI(fingerId) || IsPointerOverUIObject();
}

bool InputUtils::SingleTouchIn(engine::TouchPhase phase) {
    // The count is tested here because the phase test accepts several fingers and looks at the
    // first: with two fingers down it can pass, and this must not.
    return engine::Input::touchCount() == 1 && PointerOverNothing(phase);
}

bool InputUtils::PointerDown() { return SingleTouchIn(engine::TouchPhase::Began); }

bool InputUtils::PointerUp() { return SingleTouchIn(engine::TouchPhase::Ended); }

bool InputUtils::PointerOverNothing(engine::TouchPhase phase) {
    if (engine::Input::touchCount() < 1) return false;
    const engine::Touch touch = engine::Input::GetTouch(0);
    return touch.phase == phase && !IsOverInterface(touch.fingerId);
}

bool InputUtils::PointerHoldOverNothing() { return engine::Input::GetMouseButton(0) && !IsOverInterface(0); }

bool InputUtils::PointerUpOverNothing() { return engine::Input::GetMouseButtonUp(0) && !IsOverInterface(0); }

bool InputUtils::PointerOverNothing(const engine::Touch& touch) {
    engine::EventSystem* events = engine::EventSystem::current();
    return !events || !events->IsPointerOverUI(touch.fingerId);
}

bool InputUtils::PointerOverNothing(const engine::Touch& touch, engine::TouchPhase phase) {
    return PointerOverNothing(touch) && touch.phase == phase;
}

}  // namespace Drovik
