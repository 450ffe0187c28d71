/*
 * Turns a skill's name and level into live condition components and starts the skill once all of
 * them are suitable. A condition reports its changes to `SuitableCondition`, which finds the skill
 * through `dic_conditions_skillInfo`; `ActiveSkill` then gives it to the character or puts it in
 * the queue. `EndSkill` marks a waiting queue, and `Update` retries `Dequeue` until the character
 * is free. The condition map and a skill's two lists describe the same components, so they have to
 * change together.
 */
#include "battle/SkillController.h"

#include "battle/BattleComponents.h"
#include "battle/CharateterStateController.h"
#include "battle/ICondition.h"
#include "battle/IEffectBattle.h"
#include "battle/SkillCatalogue.h"
#include "battle/SkillCharacter.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

SkillCharacter* SkillController::GetSkillCharacter() {
    if (SkillCharacter* cached = skillCharacter.get()) return cached;
    SkillCharacter* found = node()->GetComponentInChildren<SkillCharacter>();
    if (!found) {
        if (auto* machine = node()->GetComponentInChildren<CharateterStateController>())
            found = machine->node()->AddComponent<SkillCharacter>();
    }
    skillCharacter = found;
    return found;
}

// Map entries go first, because their keys are raw pointers to the components destroyed next; a
// late report from one of them then finds no skill. The components are reached through their
// references, as some may be gone already.
void SkillController::DestroyConditions(SkillActiveInfo& skill) {
    for (ICondition* condition : skill.conditions) dic_conditions_skillInfo.erase(condition);
    for (const auto& component : skill.components)
        if (engine::Component* live = component.get()) world().Destroy(live);
    skill.conditions.clear();
    skill.components.clear();
}

void SkillController::AddSkill(const SkillInfo& skillInfo) {
    engine::Log::Info("AddSkill " + skillInfo.skillName + " " + std::to_string(skillInfo.level));
    const auto detail = Drovik::Pool::Get<SkillCatalogue>()->Find(skillInfo.skillName, skillInfo.level);
    if (!detail || !detail->skillCharInfo) {
        engine::Log::Warning("No skill " + skillInfo.skillName + " " + std::to_string(skillInfo.level));
        return;
    }
    // A name holds one skill, so adding level 2 first removes the conditions and the end effect of
    // level 1.
    if (auto held = dic_name_skillInfo.find(skillInfo.skillName); held != dic_name_skillInfo.end()) {
        DestroyConditions(*held->second);
        if (SkillCharacter* character = GetSkillCharacter()) character->ClearEffect(held->second->skillCharInfo);
        dic_name_skillInfo.erase(held);
    }
    auto skill = std::make_shared<SkillActiveInfo>();
    skill->skillCharInfo = detail->skillCharInfo;
    dic_name_skillInfo[skillInfo.skillName] = skill;
    engine::Log::Info(skillInfo.skillName + " " + std::to_string(detail->conditions.size()));
    // With no condition there is nothing to report later, so the skill starts here, as it is
    // added.
    if (detail->conditions.empty()) {
        ActiveSkill(skill);
        return;
    }
    engine::Ref<SkillController> self(this);
    for (const SubInfo& sub : detail->conditions) {
        ICondition* condition = AddNamedComponent<ICondition>(*node(), sub.type);
        // A condition must also be an `IEffectBattle`, through which it receives its data. Casting
        // a null pointer gives null, so an unknown type ends in the same branch.
        auto* effect = dynamic_cast<IEffectBattle*>(condition);
        if (!condition || !effect) {
            // A skill missing one of its conditions would start on the others alone.
            engine::Log::Error("Skill " + skillInfo.skillName + " has an unusable condition " + sub.type);
            if (condition) world().Destroy(dynamic_cast<engine::Component*>(condition));
            DestroyConditions(*skill);
            dic_name_skillInfo.erase(skillInfo.skillName);
            return;
        }
        condition->SetSuitableCondition([self](ICondition* changed) {
            if (SkillController* me = self.get()) me->SuitableCondition(changed);
        });
        skill->conditions.push_back(condition);
        skill->components.emplace_back(dynamic_cast<engine::Component*>(condition));
        dic_conditions_skillInfo[condition] = skill;
        // The callback and the map entry are in place before the data, so a report raised from
        // within `SetInfo` finds its skill.
        effect->SetInfo(sub.data);
    }
}

void SkillController::SuitableCondition(ICondition* condition) {
    auto it = dic_conditions_skillInfo.find(condition);
    if (it == dic_conditions_skillInfo.end()) return;
    // Holds the skill for the whole call, even if its map entry is erased meanwhile.
    const std::shared_ptr<SkillActiveInfo> skill = it->second;
    for (ICondition* each : skill->conditions) {
        // One unsuitable condition is enough: the skill doesn't start, and the end effect it left
        // earlier is removed.
        if (each->IsSuitable()) continue;
        if (SkillCharacter* character = GetSkillCharacter()) character->ClearEffect(skill->skillCharInfo);
        return;
    }
    ActiveSkill(skill);
}

void SkillController::ResetConditions(const SkillActiveInfo& skill) {
    for (ICondition* condition : skill.conditions) condition->ResetCondition();
}

void SkillController::ActiveSkill(const std::shared_ptr<SkillActiveInfo>& skill) {
    SkillCharacter* character = GetSkillCharacter();
    if (!character || !skill) return;
    // A stored description means that a skill is still running. The conditions of a queued skill
    // are left alone here and reset in `Dequeue`, when it starts.
    if (character->GetSkillCharInfo()) {
        queue_Skills.push_back(skill);
        return;
    }
    character->SetSkillCharInfo(skill->skillCharInfo);
    ResetConditions(*skill);
}

void SkillController::EndSkill() {
    // The effect ends before the character's end animation and its return to Idle: handing
    // over now would be cut off by that return, so the dequeue waits for the character.
    if (queue_Skills.empty()) return;
    // Set before the attempt, since `Dequeue` returns without clearing it while the character is
    // busy, and `Update` then tries again.
    m_EndPending = true;
    Dequeue();
}

void SkillController::Dequeue() {
    SkillCharacter* character = GetSkillCharacter();
    if (!character || character->GetSkillCharInfo() || queue_Skills.empty()) return;
    // Cleared before the next skill starts, so that a skill ending at once can set it again. One
    // call starts one skill: with two queued, the second waits for the next `EndSkill`.
    m_EndPending = false;
    const std::shared_ptr<SkillActiveInfo> next = queue_Skills.front();
    queue_Skills.pop_front();
    character->SetSkillCharInfo(next->skillCharInfo);
    ResetConditions(*next);
}

void SkillController::Update() {
    if (m_EndPending) Dequeue();
}

// Removes conditions and end effects but keeps the skills under their names. No condition can
// start them afterwards until `AddSkill` builds new ones.
void SkillController::OnUpLevel(int32_t /*level*/) {
    dic_conditions_skillInfo.clear();
    if (SkillCharacter* character = GetSkillCharacter()) character->ClearEffect();
    for (auto& [name, skill] : dic_name_skillInfo) DestroyConditions(*skill);
}
