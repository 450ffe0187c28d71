#pragma once
#include <cstdint>

#include "battle/BaseCondition.h"
#include "battle/CountAttackInfo.h"
#include "battle/IAttack.h"

/// Holds on every `numCount`-th attack of its fighter and not on the others.
class CountAttackCondition : public BaseCondition<CountAttackInfo>, public IAttack {
public:
    int32_t countDown = 0;

    void Attack() override;
};
