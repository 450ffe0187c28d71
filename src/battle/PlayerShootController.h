#pragma once
#include "battle/ShootController.h"

/// The main ship's shooter.
class PlayerShootController : public ShootController {
public:
    bool CheckCanAttack(EntityController* entity) override;
};
