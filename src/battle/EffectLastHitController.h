#pragma once
#include <memory>

#include "battle/BaseEffectController.h"
#include "battle/FightBattleEffectInfo.h"
#include "battle/ILastHit.h"

/// On an attacker's template: applies its battle effects when one of the attacker's hits
/// kills. Without effects it removes itself at its first call.
class EffectLastHitController : public BaseEffectController, public ILastHit {
public:
    std::shared_ptr<FightBattleEffectInfo> fightBattleEffect;

    void LastHit(engine::Node* target) override;
};
