#pragma once
#include <map>
#include <memory>

#include "battle/BaseCharaterController.h"
#include "battle/SkillCharInfo.h"
#include "engine/Ref.h"

class SkillEffectController;

/// Handles Skill: plays the skill's start, casting and end animations in turn, runs its
/// effect on the ship while casting and leaves its end effect behind. Only death or the end
/// of the sequence lets the character leave.
class SkillCharacter : public BaseCharaterController {
public:
    bool isEnding = false;
    std::shared_ptr<SkillCharInfo> skillCharInfo;
    std::map<std::shared_ptr<SkillCharInfo>, engine::Ref<SkillEffectController>> dic_skillCharInfo_endEffect;

    const std::shared_ptr<SkillCharInfo>& GetSkillCharInfo() const { return skillCharInfo; }
    /// Stores it and enters Skill (a running sequence goes on with the new info).
    void SetSkillCharInfo(std::shared_ptr<SkillCharInfo> info);
    /// Destroys every end effect left behind (their entries stay).
    void ClearEffect();
    /// Destroys and forgets the end effect left by `info`.
    void ClearEffect(const std::shared_ptr<SkillCharInfo>& info);

    void SetState(CharacterState state) override;
    bool CheckCanChangeState(CharacterState state) override { return isEnding || state == CharacterState::Die; }

    void ActiveSkill();
    void EndAnimSkill();
    void EndSkill();

protected:
    void Awake() override { Register(CharacterState::Skill); }

private:
    /// A callback reaching this handler only while it lives.
    std::function<void()> Later(void (SkillCharacter::*step)());
    /// A new effect runner on the ship (the parent object).
    SkillEffectController* AddEffect();
};
