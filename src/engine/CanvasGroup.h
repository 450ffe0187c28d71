#pragma once
#include "engine/Component.h"

namespace engine {

/// Fades, locks or lets presses through a whole branch of the UI. Groups multiply their alpha
/// down the tree and combine their flags, up to one that ignores its parent groups.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Buttons below take presses.
    bool interactable = true;
    /// Pictures below can be hit by presses (off: presses go through them).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Alpha, interactable and blocks-raycasts as they apply at `node`: every enabled group on
    /// it and above, until one that ignores its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect At(const Node* node);
};

}  // namespace engine
