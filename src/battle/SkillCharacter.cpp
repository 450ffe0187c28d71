/*
 * Runs a skill as a chain of steps: start animation, effect with casting animation, end animation,
 * end effect, then a request for Idle. Each step leaves the next one as a callback with the
 * animation or the effect controller, or calls it directly when there is nothing to wait for.
 * `skillCharInfo` stays set through the chain, and `SkillController` reads it to tell whether a
 * skill is running.
 */
#include "battle/SkillCharacter.h"

#include "battle/SkillEffectController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

std::function<void()> SkillCharacter::Later(void (SkillCharacter::*step)()) {
    engine::Ref<SkillCharacter> self(this);
    return [self, step] {
        if (SkillCharacter* me = self.get()) (me->*step)();
    };
}

void SkillCharacter::SetSkillCharInfo(std::shared_ptr<SkillCharInfo> info) {
    skillCharInfo = std::move(info);
    // Closes `CheckCanChangeState` to everything but death until `EndSkill` opens it again.
    isEnding = false;
    Request(CharacterState::Skill);
}

SkillEffectController* SkillCharacter::AddEffect() {
    engine::Node* owner = node()->parent() ? node()->parent() : node();
    return owner->AddComponent<SkillEffectController>();
}

void SkillCharacter::SetState(CharacterState /*state*/) {
    if (!skillCharInfo) return;
    IAnimation* animation = Animator();
    if (animation && !skillCharInfo->startSkillAnim.empty()) {
        animation->SetEndEvent(Later(&SkillCharacter::ActiveSkill));
        animation->Play(skillCharInfo->startSkillAnim, true);
    } else {
        ActiveSkill();
    }
}

void SkillCharacter::ActiveSkill() {
    if (!skillCharInfo) return;
    const std::shared_ptr<SkillEffectInfo>& effect = skillCharInfo->skillEffect;
    // Without a list of effects the whole casting step is skipped, its animation included.
    if (!effect || !effect->skillEffects) {
        EndAnimSkill();
        return;
    }
    SkillEffectController* controller = AddEffect();
    IAnimation* animation = Animator();
    // With a positive time the cast ends when the effect controller is destroyed, and the looping
    // animation has no say in it. Otherwise the first completion of the casting animation ends it.
    if (effect->timeEffect > 0) {
        controller->endSkill = Later(&SkillCharacter::EndAnimSkill);
        if (animation && !skillCharInfo->skillAnim.empty()) animation->Play(skillCharInfo->skillAnim, true);
    } else if (animation && !skillCharInfo->skillAnim.empty()) {
        animation->SetEndEvent(Later(&SkillCharacter::EndAnimSkill));
        animation->Play(skillCharInfo->skillAnim, true);
    } else {
        // Neither a timer nor an animation would ever end this cast, and a casting ship
        // refuses everything but death: the cast ends once its effect is handed over.
        controller->SetInfo(effect);
        EndAnimSkill();
        return;
    }
    // Handed over after the end callback is stored, so that an effect which finishes at once still
    // moves the chain on.
    controller->SetInfo(effect);
}

void SkillCharacter::EndAnimSkill() {
    IAnimation* animation = Animator();
    // `EndSkill` runs directly when there is no end animation to wait for; otherwise the cast
    // would never reach Idle.
    if (!skillCharInfo || skillCharInfo->endSkillAnim.empty() || !animation) {
        EndSkill();
        return;
    }
    animation->SetEndEvent(Later(&SkillCharacter::EndSkill));
    animation->Play(skillCharInfo->endSkillAnim, true);
}

void SkillCharacter::EndSkill() {
    // Has to come before the Idle request, which `CheckCanChangeState` would refuse while this is
    // false.
    isEnding = true;
    if (skillCharInfo && skillCharInfo->endEffect && skillCharInfo->endEffect->skillEffects) {
        SkillEffectController* controller = AddEffect();
        controller->SetInfo(skillCharInfo->endEffect);
        const auto& effects = *skillCharInfo->endEffect->skillEffects;
        engine::Log::Info("EndSkill " + (effects.empty() ? std::string() : effects.front().type));
        // Keyed by the skill's description, so a second cast of the same skill replaces the end
        // effect of the first, while those of other skills stay.
        auto& stored = dic_skillCharInfo_endEffect[skillCharInfo];
        if (SkillEffectController* before = stored.get()) world().Destroy(before);
        stored = engine::Ref<SkillEffectController>(controller);
    }
    Request(CharacterState::Idle);
    // Cleared last: until then `SkillController` sees the character as busy and keeps further
    // skills in its queue.
    skillCharInfo.reset();
}

void SkillCharacter::ClearEffect() {
    for (auto& [info, controller] : dic_skillCharInfo_endEffect)
        if (SkillEffectController* live = controller.get()) world().Destroy(live);
}

void SkillCharacter::ClearEffect(const std::shared_ptr<SkillCharInfo>& info) {
    auto it = dic_skillCharInfo_endEffect.find(info);
    if (it == dic_skillCharInfo_endEffect.end()) return;
    if (SkillEffectController* live = it->second.get()) world().Destroy(live);
    dic_skillCharInfo_endEffect.erase(it);
}
