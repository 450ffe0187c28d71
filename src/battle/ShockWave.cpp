#include "battle/ShockWave.h"

#include "engine/Time.h"

void ShockWave::Awake() {
    BaseBulletController::Awake();
    m_templateDelay = delay;
}

void ShockWave::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
    delay = m_templateDelay;
    m_started = false;
}

void ShockWave::BulletUpdate() {
    // Its first step is its start: by then the caster has placed it.
    if (!m_started) {
        m_started = true;
        PlayImpactEffect(impactEffect.get());
    }
    delay -= engine::Time::fixedDeltaTime();
    if (delay < 0) isEndShoot = true;
}
