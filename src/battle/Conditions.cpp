// The skill conditions' state steps.
#include "battle/CountAttackCondition.h"
#include "battle/CountDownCondition.h"
#include "battle/CountIncrementalCondition.h"
#include "battle/EffectBattleController.h"
#include "battle/HPCondition.h"
#include "core/BigInteger.h"
#include "engine/Log.h"
#include "engine/Time.h"

void HPCondition::OnFollowHP(const Drovik::BigInteger& currentHP, const Drovik::BigInteger& HP) {
    if (!info) return;
    const double percent = Drovik::BigInteger::Ratio(currentHP, HP) * 100.0;
    // Either limit is enough. With 30 of 120 points left the percent is 25, which meets an
    // HPpercent of 25 even when the flat limit is lower than 30.
    SetSuitable(percent <= info->HPpercent || currentHP <= info->HP);
}

void CountAttackCondition::Attack() {
    if (!info) return;
    engine::Log::Info("CountAttackCondition " + std::to_string(countDown));
    // With numCount 3 the counter goes 0, 1, 2: the first two attacks raise it and clear the
    // condition, the third finds 2 >= 2, restarts at 0 and sets it. With numCount 1 every attack
    // sets it.
    if (countDown >= info->numCount - 1) {
        countDown = 0;
        SetSuitable(true);
    } else {
        countDown += 1;
        SetSuitable(false);
    }
}

void CountDownCondition::SetInfo(const std::any& data) {
    // The pointer form of any_cast yields null for another type instead of throwing, and the
    // second test covers an empty shared pointer.
    if (const auto* typed = std::any_cast<std::shared_ptr<CountDownInfo>>(&data); typed && *typed)
        countDown = (*typed)->timeCountDown;
    BaseCondition::SetInfo(data);
}

void CountDownCondition::ResetCondition() {
    isSuitable = false;
    if (info) countDown = info->timeCountDown;
}

void CountDownCondition::Update() {
    if (!info) return;
    // Zero still counts as running, and the update that goes below zero only subtracts; the
    // condition is set on the next one.
    if (countDown >= 0) {
        countDown -= engine::Time::deltaTime();
        return;
    }
    SetSuitable(true);
}

void CountIncrementalCondition::OnAddEffectBattle(EffectBattleController* effect) {
    if (!info || !effect) return;
    engine::Log::Info("OnAddEffectBattle " + effect->EffectName() + " " + std::to_string(effect->CurrentIncremental()) +
                      " " + effect->EffectName() + " " + std::to_string(info->numCount));
    // The count must match exactly; a different effect or count clears the condition.
    if (effect->EffectName() == info->effectName && effect->CurrentIncremental() == info->numCount) {
        world().Destroy(effect);
        SetSuitable(true);
    } else {
        SetSuitable(false);
    }
}
