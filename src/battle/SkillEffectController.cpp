/*
 * Adds the components a skill effect lists to its object and starts them; its own destruction
 * removes them and signals the end of the effect.
 */
#include "battle/SkillEffectController.h"

#include "battle/BattleComponents.h"
#include "battle/IEffectBattle.h"
#include "battle/IEndSkill.h"
#include "engine/Node.h"
#include "engine/World.h"

void SkillEffectController::SetInfo(std::shared_ptr<SkillEffectInfo> value) {
    // The visual's look-up has no source: `pathEffect` shows nothing.
    if (value && value->skillEffects) {
        for (const SubInfo& sub : *value->skillEffects) {
            IEffectBattle* added = AddNamedComponent<IEffectBattle>(*node(), sub.type);
            if (!added) continue;
            // The data comes before `ActiveEffect`, so that the component starts with its values
            // set.
            added->SetInfo(sub.data);
            skills.emplace_back(dynamic_cast<engine::Component*>(added));
            added->ActiveEffect();
        }
    }
    // Comes last because it moves `value` away, which the loop above still reads.
    TimeAffectController<SkillEffectInfo>::SetInfo(std::move(value));
}

void SkillEffectController::OnDestroy() {
    // The skill owners hear first, while the character still holds its skill, so `SkillController`
    // only marks its queue; `endSkill` then moves the character on.
    for (IEndSkill* owner : node()->GetComponents<IEndSkill>()) owner->EndSkill();
    std::function<void()> end = std::exchange(endSkill, nullptr);
    if (end) end();
    if (engine::Node* visual = effect.get()) world().Destroy(visual);
    for (const auto& added : skills)
        if (engine::Component* component = added.get()) world().Destroy(component);
    skills.clear();
}
