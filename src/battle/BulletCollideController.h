#pragma once
#include "battle/BaseBulletController.h"

namespace engine {
class Collider2D;
}

/// A contact projectile: a collider carried by an animated object (a skill's sweep) that
/// strikes every enemy it touches and shakes the camera; it never ends on its own, its
/// carrier decides how long it is in play.
class BulletCollideController : public BaseBulletController {
public:
    bool IsEndShoot() override { return false; }

protected:
    void BulletUpdate() override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
