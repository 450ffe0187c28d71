/*
 * Drives a button from code, checking node, event system and canvas groups before pressing.
 */
#include "engine/UiTap.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"

namespace engine::ui {

bool Tap(Node* node) {
    if (!node || !node->activeInHierarchy()) return false;
    if (!EventSystem::current(node->world())) return false;
    Button* button = node->GetComponent<Button>();
    if (!button || !CanvasGroup::At(node).blocksRaycasts) return false;
    // Release runs only after an accepted press.
    if (!button->Press()) return false;
    button->Release();
    return true;
}

}  // namespace engine::ui
