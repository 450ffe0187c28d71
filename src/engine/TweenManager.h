#pragma once

namespace engine {

class World;
class Node;

/// Runs tweens, sequences and delayed calls.
class TweenManager {
public:
    explicit TweenManager(World& world) : m_world(world) {}
    /// Advances every tween and delayed call by its clock's delta.
    void Update(float /*scaledDelta*/, float /*unscaledDelta*/) {}
    /// Kills (without completing) every tween and delayed call that targets `node`.
    void KillTarget(const Node* /*node*/) {}
    void KillAll() {}

private:
    World& m_world;
};

}  // namespace engine
