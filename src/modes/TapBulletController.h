#pragma once
#include "battle/BaseBulletController.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

class TapBulletMoveStraightController;

/// A homing tap bullet: each step it probes ahead, then steps toward its target by the
/// unnormalised distance, so its steps shrink as it closes in.
class TapBulletController : public BaseBulletController {
public:
    static constexpr float RAY_LENGTH = 0.1f;
    /// Viewport range outside which a tap bullet may go.
    static constexpr float SCREEN_MIN = -1;
    static constexpr float SCREEN_MAX = 2;

    bool isEndShoot = false;
    engine::Ref<engine::ParticleSystem> impactEffect;
    engine::Ref<engine::Node> trailEffect;

    bool IsEndShoot() override { return isEndShoot; }
    /// Ended, or off screen well past its edges.
    bool IsAutoDestroy() const override;
    void OnPoolReset() override;

protected:
    void BulletUpdate() override;

private:
    engine::Ref<TapBulletMoveStraightController> m_mover;
    void Impact();
};
