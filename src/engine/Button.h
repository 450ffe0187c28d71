#pragma once
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {

/// A pressable control. A press that lands on one of the node's raycast pictures (or on a
/// child's, when no nearer button is on the way) fires `onPress`, then the `onClick` listeners in
/// the order they were added; `onRelease` follows when the finger lifts. Invoking `onClick`
/// directly always runs the listeners, whatever the button's state.
class Button : public Component {
public:
    bool interactable = true;
    /// The picture a press normally lands on (informative; any raycast target below counts).
    Ref<Graphic> targetGraphic;

    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;

    /// Takes presses now: interactable, enabled, its node active, and no canvas group above
    /// turning interaction off.
    bool IsInteractable() const;
    /// A press as the event system delivers it: `onPress` then `onClick`; ignored when not
    /// interactable. Answers whether it was taken.
    bool Press();
    void Release();
};

}  // namespace engine
