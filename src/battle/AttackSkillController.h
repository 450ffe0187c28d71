#pragma once
#include "battle/AircraftSkillController.h"

/// The aircraft skill accessory 11 switches on: the aircraft's attack raised by the
/// accessory's effect percent.
class AttackSkillController : public AircraftSkillController {
public:
    static constexpr int32_t ACCESSORY_ID = 11;

    /// The aircraft's attack × the accessory's effect / 100; the plain attack (the effect's
    /// neutral 100) when its level row is missing.
    Drovik::BigInteger dmg() const override;
    bool isCanUseSkill() const override;
};
