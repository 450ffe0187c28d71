#pragma once
#include <memory>

#include "battle/ArcMoveController.h"
#include "battle/BulletController.h"
#include "battle/ICheckTargetTakeDamage.h"

/// The arc bullet: the straight bullet's step under a falling arc. It ends on the way down,
/// level with the aimed point, and strikes only objects level with it.
class ArcBulletController : public BulletController, public ICheckTargetTakeDamage {
public:
    using BulletController::Shoot;

    /// The arc's height comes from the record, which must be an `ArcBulletInfo` (another kind
    /// is logged and flies flat).
    void SetBulletInfo(std::shared_ptr<BaseBulletInfo> value) override;
    /// The straight aim, then a vertical factor that falls through 0 about halfway.
    void Shoot(engine::Transform* aim) override;
    bool IsEndShoot() override;
    bool CheckTarget(engine::Node* touched) override;

protected:
    MoveController* Mover() override { return GetMoveController<ArcMoveController>(); }
};
