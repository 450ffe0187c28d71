#pragma once
#include "battle/BulletController.h"

/// A straight bullet that strikes bosses three times as hard.
class FireBallController : public BulletController {
public:
    static constexpr int32_t BOSS_MULTIPLY = 3;

protected:
    /// 3 on a boss, a gem or crystal boss or a siege base; 1 on anything else.
    int32_t DamageMultiply(const engine::RaycastHit2D& hit) const override;
};
