#include "modes/CameraShake.h"

#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Drovik {

void CameraShake::Shake(float strength) { engine::StartRoutine(this, Shaking(strength)); }

engine::Routine CameraShake::Shaking(float strength) {
    engine::Transform& camera = transform();
    const engine::Vector3 before = camera.localPosition();
    for (float elapsed = 0; elapsed < DURATION; elapsed += engine::Time::unscaledDeltaTime()) {
        // Offsets about the origin, at the camera's depth: the battle camera sits at x = y = 0.
        camera.SetLocalPosition({m_random.Range(-1.0f, 1.0f) * strength, m_random.Range(-1.0f, 1.0f) * strength,
                                 camera.position().z});
        co_await engine::NextFrame{};
    }
    camera.SetLocalPosition(before);
}

}  // namespace Drovik
