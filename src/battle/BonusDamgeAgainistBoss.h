#pragma once
#include "battle/IEffectDamage.h"
#include "core/_BaseBehaviour.h"

/// On a boss: every hit it takes gains the share of its physic part that the player's
/// boss-damage factor holds over 100, so the factor's neutral 100 leaves hits as they are.
class BonusDamgeAgainistBoss : public Drovik::_BaseBehaviour, public IEffectDamage {
public:
    Drovik::BigInteger EffectDamage(const RealDamge& realDamage) override;
};
