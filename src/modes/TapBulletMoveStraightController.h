#pragma once
#include "battle/MoveController.h"

/// The tap bullet's mover: no stop flag and no slowing, the up axis along the direction.
class TapBulletMoveStraightController : public MoveController {
public:
    void Move(engine::Vector3 direction) override;
};
