#pragma once
#include "engine/Touch.h"
#include "engine/TouchPhase.h"

namespace Drovik {

/// Whether a tap belongs to the battlefield or to the interface: a tap counts only when it is
/// not over an interface element. "Over the interface" is the event system's word for this
/// frame's press of the finger, or its ray cast at the pointer hitting any element; without an
/// event system nothing is over the interface.
class InputUtils {
public:
    /// Exactly one finger, its touch just began, not over the interface.
    static bool PointerDown();
    /// Exactly one finger, its touch just ended, not over the interface.
    static bool PointerUp();
    /// At least one finger; the first is in `phase` and not over the interface.
    static bool PointerOverNothing(engine::TouchPhase phase);
    /// The left mouse button is held and the pointer is not over the interface.
    static bool PointerHoldOverNothing();
    /// The left mouse button was released this frame and the pointer is not over the interface.
    static bool PointerUpOverNothing();
    /// The event system does not report that touch's finger over an element.
    static bool PointerOverNothing(const engine::Touch& touch);
    static bool PointerOverNothing(const engine::Touch& touch, engine::TouchPhase phase);
    /// The event system's ray cast at the current pointer position hits an element.
    static bool IsPointerOverUIObject();

private:
    static bool IsOverInterface(int fingerId);
    static bool SingleTouchIn(engine::TouchPhase phase);
};

}  // namespace Drovik
