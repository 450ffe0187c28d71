#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleEffectInfo.h"
#include "battle/FightBattleEffectInfo.h"
#include "core/_BaseBehaviour.h"

namespace engine {
class Node;
}

/// Applies lists of battle effects to objects.
class BaseEffectController : public Drovik::_BaseBehaviour {
public:
    /// Each entry applies with its chance; an entry whose effect the target has already only
    /// refreshes that effect, and ends the call.
    void ActiveEffects(engine::Node* target, const std::optional<std::vector<std::shared_ptr<BattleEffectInfo>>>& effects);

protected:
    /// The attack and carrier lists of `fight`; without a record the component removes itself.
    void ApplyFight(const std::shared_ptr<FightBattleEffectInfo>& fight, engine::Node* target);
};
