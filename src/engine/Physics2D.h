#pragma once

namespace engine {

class World;

/// 2-D collision queries and contacts (no dynamics).
class Physics2D {
public:
    explicit Physics2D(World& world) : m_world(world) {}
    /// One fixed step: update the tree from the transforms and report new contacts.
    void Step() {}

private:
    World& m_world;
};

}  // namespace engine
