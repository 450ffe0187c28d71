/*
 * Turns uneven elapsed times into fixed steps through one timer: an update subtracts the elapsed
 * time, then every callback adds one step back until the timer is no longer negative.
 */
#include "core/CustomFixedUpdate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/Time.h"

namespace Drovik {

namespace {
constexpr float MIN_STEP = 0.000001f;
}

CustomFixedUpdate::CustomFixedUpdate(float aTimeStep, Callback aCallback, float aMaxAllowedTimestep)
    : m_FixedTimeStep(aTimeStep), m_Callback(std::move(aCallback)), m_MaxAllowedTimeStep(aMaxAllowedTimestep) {
    if (!m_Callback) throw std::invalid_argument("CustomFixedUpdate needs a valid callback");
    // A rate of 0 gives an infinite step and a NaN rate a NaN one: both fail here.
    if (!(aTimeStep > 0) || !std::isfinite(aTimeStep)) throw std::invalid_argument("TimeStep needs to be greater than 0");
}

void CustomFixedUpdate::SetDeltaTime(float value) { m_FixedTimeStep = std::max(value, MIN_STEP); }

// A rate of 50 gives steps of 0.02 s.
void CustomFixedUpdate::SetUpdateRate(float value) { m_FixedTimeStep = 1.0f / std::max(value, MIN_STEP); }

void CustomFixedUpdate::Update(float aDeltaTime) {
    // From 0 with steps of 0.25, an update of 0.625 runs three steps and leaves the timer at
    // 0.125.
    m_Timer -= aDeltaTime;
    if (m_MaxAllowedTimeStep > 0) {
        const double began = engine::Time::realtimeSinceStartup();
        // The clock is read before a step, so a slow callback can overrun the limit.
        while (m_Timer < 0 && engine::Time::realtimeSinceStartup() - began < m_MaxAllowedTimeStep) {
            m_Callback(m_FixedTimeStep);
            m_Timer += m_FixedTimeStep;
        }
    } else {
        while (m_Timer < 0) {
            m_Callback(m_FixedTimeStep);
            m_Timer += m_FixedTimeStep;
        }
    }
}

void CustomFixedUpdate::Update() { Update(engine::Time::deltaTime()); }

}  // namespace Drovik
