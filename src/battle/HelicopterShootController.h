#pragma once
#include "battle/ShootController.h"

/// A helicopter's shooter: its shots never splash; while accessory 5 is equipped each shot's
/// end heals the main ship by the base hit points × (effect + 100) / 100.
class HelicopterShootController : public ShootController {
public:
    static constexpr int32_t ACCESSORY_ID = 5;

    void EndShoot(engine::Node* bullet) override;
};
