#pragma once
#include <vector>

#include "battle/BaseBulletController.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

/// The beam variant of the tap bullet: it strikes its target at once, stretches its lines to
/// it, then thins out.
class LaserTapController : public BaseBulletController {
public:
    static constexpr float THINNING = 0.01f;

    bool isEndShoot = false;
    engine::Ref<engine::ParticleSystem> impactEffect;
    std::vector<engine::Ref<engine::LineRenderer>> lines;
    float width = 1;

    /// The base aim, the target kept.
    void Shoot(engine::Transform* aim) override;
    void SetTarget(engine::Node* value) { target = value; }
    bool IsEndShoot() override { return isEndShoot; }
    void OnPoolReset() override;

protected:
    void BulletUpdate() override;
    /// The beam thins a little every frame.
    void Update() override;

private:
    void Strike();
};
