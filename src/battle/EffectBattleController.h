#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEffectInfo.h"
#include "battle/EffectInfo.h"
#include "battle/IOnDie.h"
#include "battle/TimeAffectController.h"
#include "engine/Ref.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

/// One named battle effect on an entity's object: it times itself, stacks up to its limit when
/// applied again, shows its visual and owns the sub-effect components its description names,
/// which undo their changes when it ends.
class EffectBattleController : public TimeAffectController<BattleEffectInfo>, public IOnDie {
public:
    engine::Ref<engine::Node> effect;
    std::vector<engine::Ref<engine::Component>> effectBattles;
    std::string effectName;
    /// Called with the effect's object before each sub-effect gets its record.
    std::function<void(engine::Node*)> customEffect;
    int32_t maxIncremental = 1;
    int32_t currentIncremental = 0;
    std::shared_ptr<EffectInfo> effectInfo;

    const std::string& EffectName() const { return effectName; }
    void SetCustomEffect(std::function<void(engine::Node*)> value) { customEffect = std::move(value); }
    int32_t CurrentIncremental() const { return currentIncremental; }

    /// Applies the effect: description, visual, first stack, sub-effects, then the timer.
    void SetInfo(std::shared_ptr<BattleEffectInfo> value) override;
    /// The full time again and, below the limit, one more stack.
    void ResetTime() override;
    /// The entity died: only the visual goes.
    void OnDie() override;

    /// The template of a visual; empty when there is none.
    virtual std::string GetEffectBattleObject(const std::string& pathEffect);
    /// The effect's description: the pool's `BattleEffectCatalogue` entry of its name, else an
    /// empty one.
    virtual std::shared_ptr<EffectInfo> GetEffectInfo(const BattleEffectInfo& info);

protected:
    void OnDestroy() override;

private:
    void UpdateEffectAndStack();
    void ReplaceVisual(const std::string& templateName, engine::Node* parent);
};
