/*
 * Answers each stat's factor from the current trait cards, through one helper for big-integer
 * stats and one for float stats.
 */
#include "state/TraitMultiply.h"

#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/TraitBonusSum.h"

namespace Drovik {

namespace {

// Bonuses of 10 and 5 give 115; without a card the neutral 100 is left.
BigInteger Big(TraitType type) { return BigInteger(TraitBonusSum::Traits(type)) + 100; }

float Real(TraitType type) { return 100.0f + static_cast<float>(TraitBonusSum::Traits(type)); }

}  // namespace

// Null when the registry or its data configuration is missing, so callers must test the result.
std::shared_ptr<TraitConfig> TraitMultiply::config() const {
    std::shared_ptr<const GameConfig> registry = Config();
    return registry && registry->dataConfig ? registry->dataConfig->traitConfig : nullptr;
}

BigInteger TraitMultiply::GetAtkMultiplyValue() const { return Big(TraitType::Atk); }

BigInteger TraitMultiply::GetHpMultiplyValue() const { return Big(TraitType::MaxHp); }

float TraitMultiply::GetIncomeMultiplyValue() const { return Real(TraitType::SilverAcquisition); }

float TraitMultiply::GetAttackSpeedMultiplyValue() const { return Real(TraitType::AtkSpd); }

BigInteger TraitMultiply::GetSkillDamageMultiplyValue() const { return Big(TraitType::WeaponDmg); }

}  // namespace Drovik
