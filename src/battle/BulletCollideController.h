#pragma once
#include "battle/BaseBulletController.h"

/// A contact projectile that belongs to an animated object: it never ends and flies nothing;
/// the animation moves it through the enemies.
class BulletCollideController : public BaseBulletController {
public:
    bool IsEndShoot() override { return false; }

protected:
    void BulletUpdate() override {}
};
