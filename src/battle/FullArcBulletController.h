#pragma once
#include "battle/BulletController.h"
#include "battle/FullArcMoveController.h"

/// A homing bullet: after its delay it strikes what its probe meets and steers toward its
/// target under a turning mover, so it curves in rather than flying straight.
class FullArcBulletController : public BulletController {
public:
    /// Seconds it waits where it was fired before it flies.
    float delayFire = 0;

    void OnPoolReset() override;

protected:
    void Awake() override;
    void BulletUpdate() override;
    MoveController* Mover() override { return GetMoveController<FullArcMoveController>(); }

private:
    float m_templateDelay = 0;
};
