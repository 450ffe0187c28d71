#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

/// Taps the node's button as a player would, without geometry: press, click, release. Refused
/// (false, nothing runs) when the node is missing or inactive in the hierarchy, it has no
/// button or the button does not take presses (not interactable, disabled, or locked or
/// let through by a canvas group), or no event system is current.
bool Tap(Node* node);

}  // namespace engine::ui
