/*
 * Runs a single shake routine that reads the strength and elapsed time afresh each frame, so a
 * further Shake call takes over the running one just by resetting those fields. Both the routine's
 * end and OnDisable return the camera through Rest.
 */
#include "modes/CameraShake.h"

#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Drovik {

void CameraShake::Shake(float strength) {
    m_strength = strength;
    m_elapsed = 0;
    if (m_isShaking) return;
    // Read only when no shake is running; during one it would record a jolted position as the
    // resting place.
    m_rest = transform().localPosition();
    m_routine = engine::StartRoutine(this, Shaking());
    m_isShaking = !m_routine.empty();
}

engine::Routine CameraShake::Shaking() {
    engine::Transform& camera = transform();
    while (m_elapsed < DURATION) {
        // Offsets about the origin, at the camera's depth: the battle camera sits at x = y = 0.
        camera.SetLocalPosition({m_random.Range(-1.0f, 1.0f) * m_strength, m_random.Range(-1.0f, 1.0f) * m_strength,
                                 camera.position().z});
        m_elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    Rest();
}

void CameraShake::Rest() {
    // Without this check, switching off a camera that is not shaking would move it to an outdated
    // or unset m_rest.
    if (!m_isShaking) return;
    m_isShaking = false;
    transform().SetLocalPosition(m_rest);
}

void CameraShake::OnDisable() {
    engine::StopRoutine(m_routine);
    Rest();
}

}  // namespace Drovik
