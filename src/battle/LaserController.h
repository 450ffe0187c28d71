#pragma once
#include <memory>

#include "battle/BaseBulletController.h"

class LaserInfo;

/// A beam that ticks while its time lasts (its record is a `LaserInfo`): every `timeDelayHit`
/// seconds it strikes everything along its direction, nearest first. A source never strikes
/// the same object twice in a row, so a beam over a single enemy strikes it on its first tick
/// only.
class LaserController : public BaseBulletController {
public:
    using BaseBulletController::Shoot;

    float countDownHit = 0;
    float countDownShoot = 0;

    /// A record of another kind is logged; the beam then ticks every step and ends at once.
    void SetBulletInfo(std::shared_ptr<BaseBulletInfo> value) override;
    /// The base aim, the beam turned at the aimed point.
    void Shoot(engine::Transform* target) override;
    /// Each call adds a fixed step to the time lit; true once it exceeds the record's
    /// `timeDestroy`.
    bool IsEndShoot() override;
    void OnPoolReset() override;

protected:
    void BulletUpdate() override;

private:
    std::shared_ptr<LaserInfo> Info() const;
};
