/*
 * Gates presses and fires the button's signals; Release has no such gate, so a button turned off
 * mid-press can still report the lift.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/Node.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::At(node()).interactable;
}

bool Button::Press() {
    // Tested once: an onPress listener that clears interactable does not stop onClick.
    if (!IsInteractable()) return false;
    onPress.Invoke();
    onClick.Invoke();
    return true;
}

void Button::Release() { onRelease.Invoke(); }

}  // namespace engine
