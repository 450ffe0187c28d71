/*
 * Turns synergy bonuses into percent factors: a bonus of 20 answers 120, and an unreached
 * threshold answers 100, which leaves the stat as it was.
 */
#include "state/SynergyMultiply.h"

#include "state/TraitBonusSum.h"

namespace Drovik {

BigInteger SynergyMultiply::GetAtkMultiplyValue() const {
    return BigInteger(TraitBonusSum::Synergy(SynergyType::Fighter)) + 100;
}

BigInteger SynergyMultiply::GetHpMultiplyValue() const {
    return BigInteger(TraitBonusSum::Synergy(SynergyType::Helicopter)) + 100;
}

BigInteger SynergyMultiply::GetHpRecoveryMultiplyValue() const {
    return BigInteger(TraitBonusSum::Synergy(SynergyType::Transport)) + 100;
}

}  // namespace Drovik
