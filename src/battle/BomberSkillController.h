#pragma once
#include "battle/AircraftSkillController.h"

/// The aircraft skill accessory 10 switches on: bombs of the aircraft's own attack.
class BomberSkillController : public AircraftSkillController {
public:
    static constexpr int32_t ACCESSORY_ID = 10;

    Drovik::BigInteger dmg() const override { return AircraftAttack(); }
    bool isCanUseSkill() const override;
};
