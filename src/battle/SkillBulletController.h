#pragma once
#include "battle/BulletController.h"

/// A skill's projectile: it flies until its probe meets something it may attack, plays its
/// impact there and ends; the caster's end callback deals the damage.
class SkillBulletController : public BulletController {
protected:
    void BulletUpdate() override;
};
