#pragma once

namespace engine {

class World;

/// Touch, mouse and keys for the frame, fed by a runner or a test.
class Input {
public:
    explicit Input(World& world) : m_world(world) {}
    /// Step 2 of the frame: what was fed since the last frame becomes visible.
    void BeginFrame() {}
    /// Step 5, before `Update`: a primary press over no UI goes to `OnPointerDown`.
    void DispatchPointer() {}

private:
    World& m_world;
};

}  // namespace engine
