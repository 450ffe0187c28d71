#pragma once

namespace engine {

class World;

/// Runs the world's routines at their wait points in the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : m_world(world) {}
    void ResumeFixedStep() {}
    void ResumeFrame() {}
    void ResumeEndOfFrame() {}
    /// Ends every routine (world teardown).
    void Clear() {}

private:
    World& m_world;
};

}  // namespace engine
