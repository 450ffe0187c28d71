/*
 * Runs a homing bullet's fixed step: count down the delay, strike what the probe meets, then steer
 * and move. The delay is used up in flight, so Awake saves its starting value and each pool reset
 * restores it.
 */
#include "battle/FullArcBulletController.h"

#include "engine/Time.h"

void FullArcBulletController::Awake() {
    BulletController::Awake();
    m_templateDelay = delayFire;
}

void FullArcBulletController::OnPoolReset() {
    BulletController::OnPoolReset();
    delayFire = m_templateDelay;
}

void FullArcBulletController::BulletUpdate() {
    if (delayFire > 0) {
        delayFire -= engine::Time::fixedDeltaTime();
        return;
    }
    DealDamage(Probe(), [this] { Impact(); }, 1);
    // The strike may have switched the bullet off, and a bullet that has ended must not steer or
    // move again.
    if (!isActiveAndEnabled()) return;
    HomeIn();
    // The turning mover sets the heading itself.
    if (MoveController* mover = Mover()) mover->Move(direction);
}
