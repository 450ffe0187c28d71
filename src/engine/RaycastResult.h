#pragma once
#include "engine/Graphic.h"
#include "engine/Ref.h"

namespace engine {

/// A UI picture under a screen point, as `EventSystem::RaycastAll` reports it (top-most first).
struct RaycastResult {
    Ref<Graphic> graphic;
    Node* node = nullptr;
    /// Sorting order of the canvas it draws with.
    int sortingOrder = 0;
    /// Place in hierarchy order among the hits' candidates (later is drawn on top).
    int depth = 0;
};

}  // namespace engine
