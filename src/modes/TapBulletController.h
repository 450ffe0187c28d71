#pragma once
#include <string>

#include "battle/BaseBulletController.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

class TapBulletMoveStraightController;

/// A homing tap bullet: each step it probes ahead, then steps toward its target by the
/// unnormalised distance, so its steps shrink as it closes in. Its trail stays where it ends
/// and fades out; a pooled bullet gets a fresh trail for its next shot.
class TapBulletController : public BaseBulletController {
public:
    using BaseBulletController::Shoot;

    /// Viewport range outside which a tap bullet may go.
    static constexpr float SCREEN_MIN = -1;
    static constexpr float SCREEN_MAX = 2;
    /// Seconds a left-behind trail fades before it is destroyed.
    static constexpr float TRAIL_FADE_SECONDS = 1;

    bool isEndShoot = false;
    engine::Ref<engine::ParticleSystem> impactEffect;
    /// The trail following the bullet; none once it has been left behind.
    engine::Ref<engine::Node> trailEffect;
    /// Template of the trail, built under the bullet (as its last child) when it starts or
    /// is spawned without one. The trail is never part of the bullet's own template: the pool
    /// restores a template's nodes by their order, which a detached child would shift.
    std::string trailPrefab;

    /// The base aim; a bullet given a target ends should the target leave play first.
    void Shoot(engine::Transform* aim) override;
    bool IsEndShoot() override { return isEndShoot; }
    /// Ended, or off screen well past its edges.
    bool IsAutoDestroy() const override;
    void OnPoolReset() override;

protected:
    void Start() override;
    void BulletUpdate() override;

private:
    void Impact();
    /// The bullet ends with nothing struck: a target sunk (recycled) or destroyed on the way
    /// would otherwise hold it over the wreck's place for good.
    bool HasLostTarget() const;
    /// Ended: the trail is left behind to fade, the impact (if any) plays, back to the pool.
    void End(const engine::ParticleSystem* effect);
    void DetachTrail();
    void MakeTrail();

    engine::Ref<TapBulletMoveStraightController> m_mover;
    bool m_homing = false;
};
