/*
 * Turns mastery bonuses into factors on the player's stats: attack bonuses of 10 and 20 give 130.
 * All of them use the capped sums, unlike the fleet and resource factors, which look for a row at
 * the exact level.
 */
#include "state/MasteryMultiply.h"

#include "state/MasteryBonusSum.h"

namespace Drovik {

BigInteger MasteryMultiply::GetAtkMultiplyValue() const {
    return MasteryBonusSum::CappedBig(MasteryType::AtkBonus) + 100;
}

BigInteger MasteryMultiply::GetHpMultiplyValue() const { return MasteryBonusSum::CappedBig(MasteryType::HpBonus) + 100; }

float MasteryMultiply::GetIncomeMultiplyValue() const {
    return 100.0f + MasteryBonusSum::CappedFloat(MasteryType::SilverBonus);
}

float MasteryMultiply::GetAttackSpeedMultiplyValue() const {
    return 100.0f + MasteryBonusSum::CappedFloat(MasteryType::AtkSpdBonus);
}

BigInteger MasteryMultiply::GetHpRecoveryMultiplyValue() const {
    return MasteryBonusSum::CappedBig(MasteryType::HpRecoveryBonus) + 100;
}

}  // namespace Drovik
