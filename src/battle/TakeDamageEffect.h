#pragma once
#include <optional>

#include "battle/BaseEffectActive.h"
#include "battle/IDamageEffect.h"
#include "battle/RealDamge.h"
#include "battle/TakeDamageEffectInfo.h"

/// Damage over time: every `timeDelayTakeDamage` seconds its object's hit takers take the
/// handed damage scaled by the record's percents. Nothing is dealt until damage is handed.
class TakeDamageEffect : public BaseEffectActive<TakeDamageEffectInfo>, public IDamageEffect {
public:
    float countDelay = 0;
    bool isActive = false;
    std::optional<RealDamge> realDamage;

    void ActiveEffect() override { isActive = true; }
    void SetRealDamage(const RealDamge& damage) override { realDamage = damage; }

protected:
    void Update() override;
};
