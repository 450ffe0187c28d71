#pragma once
#include <string>
#include <vector>

namespace engine {

/// The frame's times. Read through the static accessors, which answer for `World::Current()`.
/// Scaled values stop at time scale 0; unscaled and real-time ones never do.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    /// Real seconds a frame may count at most; real-time clocks are never capped.
    static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

    /// One change of the time scale: who set it, in which frame, to what.
    struct ScaleChange {
        int64_t frame;
        std::string owner;
        float value;
    };

    /// Scaled seconds of this frame; inside a fixed step, `FIXED_DELTA_TIME`.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return FIXED_DELTA_TIME; }
    /// Scaled seconds since the world began.
    static float time();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static int64_t frameCount();
    static float timeScale();
    /// Takes effect at the next frame's start; the change is recorded with its owner.
    static void SetTimeScale(float value, const std::string& owner = "");
    static const std::vector<ScaleChange>& scaleChanges();

private:
    friend class World;
    friend class RoutineScheduler;  // reads the world's own frame and delta, whichever world is current
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    double m_time = 0;
    double m_unscaledTime = 0;
    float m_timeScale = 1;      // what was last set
    float m_frameScale = 1;     // what this frame uses
    bool m_inFixedStep = false;
    int64_t m_frame = 0;
    double m_fixedAccumulator = 0;
    std::vector<ScaleChange> m_scaleChanges;
};

}  // namespace engine
