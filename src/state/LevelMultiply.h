#pragma once
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "state/IMultiplicative.h"

/// The owned player ships' talents as factors: attack, hit points and income, each 100 plus
/// the amounts of the talents of its kind that the ships' levels have reached. Its boss-damage
/// answer is a factor of its own (100). Sits on or below the player stat aggregator's object.
class LevelMultiply : public Drovik::_BaseBehaviour, public Drovik::IMultiplicative {
public:
    Drovik::BigInteger GetAtkMultiplyValue() const override;
    Drovik::BigInteger GetHpMultiplyValue() const override;
    float GetIncomeMultiplyValue() const override;
    Drovik::BigInteger GetBonusDamgeAgainistBoss() const override { return 100; }
    Drovik::BigInteger NeutralBonusDamgeAgainistBoss() const override { return 100; }
};
