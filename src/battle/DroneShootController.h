#pragma once
#include "battle/ShootController.h"

/// A drone's shooter: its bullets never leave a splash.
class DroneShootController : public ShootController {
public:
    void EndShoot(engine::Node* /*bullet*/) override {}
};
