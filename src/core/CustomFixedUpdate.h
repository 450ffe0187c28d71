#pragma once
#include <functional>
#include <utility>

namespace Drovik {

/// Runs a callback at a fixed rate from any update loop: each `Update` pays the elapsed time
/// into a timer and runs as many whole steps as it covers. With `MaxAllowedTimeStep` above 0 an
/// update spends at most that much real time on steps; the steps left over stay owed.
class CustomFixedUpdate {
public:
    using Callback = std::function<void(float step)>;

    /// Throws `std::invalid_argument` without a callback or with a step that is not a positive
    /// finite number (so a rate of 0 or less fails too).
    CustomFixedUpdate(float aTimeStep, Callback aCallback, float aMaxAllowedTimestep);
    CustomFixedUpdate(float aTimeStep, Callback aCallback) : CustomFixedUpdate(aTimeStep, std::move(aCallback), 0) {}
    /// Steps of 0.01 s.
    explicit CustomFixedUpdate(Callback aCallback) : CustomFixedUpdate(0.01f, std::move(aCallback), 0) {}
    /// Steps of 1 / aFPS.
    CustomFixedUpdate(Callback aCallback, float aFPS, float aMaxAllowedTimestep)
        : CustomFixedUpdate(1.0f / aFPS, std::move(aCallback), aMaxAllowedTimestep) {}
    CustomFixedUpdate(Callback aCallback, float aFPS) : CustomFixedUpdate(std::move(aCallback), aFPS, 0) {}

    float MaxAllowedTimeStep() const { return m_MaxAllowedTimeStep; }
    void SetMaxAllowedTimeStep(float value) { m_MaxAllowedTimeStep = value; }
    float deltaTime() const { return m_FixedTimeStep; }
    /// Stored raised to at least 0.000001.
    void SetDeltaTime(float value);
    float updateRate() const { return 1.0f / m_FixedTimeStep; }
    /// Stores 1 / value, the value raised to at least 0.000001.
    void SetUpdateRate(float value);
    /// The time not yet spent on steps: below 0 while steps are owed.
    float timer() const { return m_Timer; }

    void Update(float aDeltaTime);
    /// With the frame's scaled delta time.
    void Update();

private:
    float m_FixedTimeStep;
    float m_Timer = 0;
    Callback m_Callback;
    float m_MaxAllowedTimeStep;
};

}  // namespace Drovik
