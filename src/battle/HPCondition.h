#pragma once
#include "battle/BaseCondition.h"
#include "battle/HPInfo.h"
#include "battle/IFollowHP.h"

/// Holds while its entity's hit points are at most `HPpercent` percent of the maximum, or at
/// most `HP`.
class HPCondition : public BaseCondition<HPInfo>, public IFollowHP {
public:
    void OnFollowHP(const Drovik::BigInteger& currentHP, const Drovik::BigInteger& HP) override;
};
