#pragma once
#include <cstdint>

#include "battle/BulletCollideController.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

/// A sweeping beam: it widens for its first second, holds full width to 2 s, narrows to
/// nothing at 3 s and is then destroyed; meanwhile it turns 20 degrees a second and strikes
/// every enemy it sweeps over. It never ends through the bullet loop.
class LaserBlastController : public BulletCollideController {
public:
    using BulletCollideController::Shoot;

    static constexpr float LIFE_SECONDS = 3;
    static constexpr float NARROW_FROM = 1.5f;
    static constexpr float TURN_DEGREES_PER_SECOND = 20;
    /// The beam line reaches this many times the distance to the aim.
    static constexpr float REACH = 10;

    engine::Ref<engine::LineRenderer> lineRenderer;
    float size = 0;
    /// Seconds alive.
    float time = 0;
    /// +1 while widening, −1 once narrowing.
    int32_t sizeOffset = 1;
    bool isShoot = false;
    float maxSize = 2;
    engine::Ref<engine::ParticleSystem> particle;

    /// Aims the beam and its line at the target and starts its particles.
    void Shoot(engine::Transform* target) override;
    void OnPoolReset() override;

protected:
    void Update() override;
};
