#pragma once
#include "battle/BaseBulletController.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

/// A blast that acts where it was made: its effect plays as it starts and it ends after
/// `delay` seconds, when the shooter's splash deals the damage.
class ShockWave : public BaseBulletController {
public:
    bool isEndShoot = false;
    engine::Ref<engine::ParticleSystem> impactEffect;
    float delay = 1;

    bool IsEndShoot() override { return isEndShoot; }
    void OnPoolReset() override;

protected:
    void Awake() override;
    void BulletUpdate() override;

private:
    float m_templateDelay = 1;
    bool m_started = false;
};
