#pragma once
#include <functional>

#include "engine/Vector2.h"

namespace engine {

class World;

/// A primary press that began this frame, as the UI and colliders receive it.
struct PointerPress {
    Vector2 screenPosition;  // pixels, origin bottom left
    int fingerId = 0;
};

/// Touch, mouse and keys for the frame, fed by a runner or a test.
class Input {
public:
    explicit Input(World& world) : m_world(world) {}
    /// Step 2 of the frame: what was fed since the last frame becomes visible.
    void BeginFrame() {}
    /// Step 5, before `Update`: each primary press that began this frame is offered to the UI
    /// handler first; one it does not claim goes to `OnPointerDown` of the collider under it.
    void DispatchPointer() {}
    /// The UI's claim on presses (the event system sets it while enabled): answers true when the
    /// press landed on a UI element. An empty function clears it.
    void SetUiHandler(std::function<bool(const PointerPress&)> handler) { m_uiHandler = std::move(handler); }

private:
    World& m_world;
    std::function<bool(const PointerPress&)> m_uiHandler;
};

}  // namespace engine
