#pragma once
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "battle/IEndSkill.h"
#include "battle/IOnUpLevel.h"
#include "battle/SkillActiveInfo.h"
#include "battle/SkillInfo.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class ICondition;
class SkillCharacter;

/// A character's skills by name. A skill's condition components live on the controller's
/// object; when all of them hold, the skill is handed to the character's skill handler, or
/// queued while another skill runs. A queued skill starts once the running one's effect has
/// ended and the character has left its skill state.
class SkillController : public Drovik::_BaseBehaviour, public IOnUpLevel, public IEndSkill {
public:
    std::unordered_map<ICondition*, std::shared_ptr<SkillActiveInfo>> dic_conditions_skillInfo;
    std::unordered_map<std::string, std::shared_ptr<SkillActiveInfo>> dic_name_skillInfo;
    engine::Ref<SkillCharacter> skillCharacter;
    std::deque<std::shared_ptr<SkillActiveInfo>> queue_Skills;

    /// The cached handler; else the first under the object; else a new one beside the first
    /// state machine under it. nullptr when there is no machine either.
    SkillCharacter* GetSkillCharacter();

    /// Adds the skill the pool's `SkillCatalogue` describes for its name and level, replacing a
    /// skill of the same name. A skill it does not describe is refused (logged).
    void AddSkill(const SkillInfo& skillInfo);
    void ActiveSkill(const std::shared_ptr<SkillActiveInfo>& skill);
    void SuitableCondition(ICondition* condition);
    void EndSkill() override;
    void OnUpLevel(int32_t level) override;

protected:
    void Update() override;

private:
    void ResetConditions(const SkillActiveInfo& skill);
    void DestroyConditions(SkillActiveInfo& skill);
    /// The oldest queued skill, when the character is free.
    void Dequeue();
    bool m_EndPending = false;
};
