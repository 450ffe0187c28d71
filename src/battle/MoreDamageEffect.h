#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/IEffectDamage.h"
#include "battle/MoreDamgeEffectInfo.h"

/// While active, every hit its entity takes deals extra damage: per part, the raw part times
/// the whole hundreds of its percent, plus its flat damage.
class MoreDamageEffect : public BaseEffectActive<MoreDamgeEffectInfo>, public IEffectDamage {
public:
    bool isActive = false;

    void ActiveEffect() override { isActive = true; }
    Drovik::BigInteger EffectDamage(const RealDamge& damage) override;
};
