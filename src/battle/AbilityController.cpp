/*
 * Keeps the per-world list of owned abilities and passes every addition on to the characters that
 * are listening. AddAbility edits the shared list and then notifies the topic; the callback
 * registered in OnEnable takes the record through UpdateAbillity into AddOwnAbillity, which stores
 * it on the character. OnEnable first replays the list, so a character that appears late still
 * receives what was owned before it. AddOwnAbillityInfo is a separate path, handing an ability's
 * skills to the SkillController.
 */
#include "battle/AbilityController.h"

#include <algorithm>

#include "battle/IAnimation.h"
#include "battle/SkillController.h"
#include "battle/VFX.h"
#include "core/Observer.h"
#include "core/WorldStatic.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

namespace {

struct OwnedAbilities {
    std::vector<std::shared_ptr<OwnAbilityInfo>> list;
};

}  // namespace

std::vector<std::shared_ptr<OwnAbilityInfo>>& AbilityController::abilityInfos() {
    return Drovik::WorldStatic<OwnedAbilities>().list;
}

void AbilityController::AddAbility(std::shared_ptr<OwnAbilityInfo> info) {
    if (!info) return;
    auto& owned = abilityInfos();
    auto it = std::find_if(owned.begin(), owned.end(),
                           [&](const auto& entry) { return entry && entry->AbilityIndex == info->AbilityIndex; });
    if (it != owned.end()) {
        // Read before the erase drops the old entry: with level 2 owned, the new record becomes
        // level 3 whatever level the caller gave it. An index not owned yet keeps the caller's
        // level.
        info->level = (*it)->level + 1;
        owned.erase(it);
    }
    owned.push_back(info);
    Drovik::Observer::Instance().Notify(UPDATE_ABILITY, info);
}

SkillController* AbilityController::GetSkillController() {
    if (SkillController* cached = skillController.get()) return cached;
    skillController = node()->GetOrAddComponent<SkillController>();
    return skillController.get();
}

void AbilityController::OnEnable() {
    // Later enablings stop here, so the list is not replayed and no second observer is registered;
    // the first registration lasts until OnDestroy.
    if (!isStart) return;
    for (const auto& entry : abilityInfos()) AddOwnAbillity(entry);
    engine::Ref<AbilityController> self(this);
    m_Callback = Drovik::CallBackObserver([self](const Drovik::EventParam::Value& data) {
        if (AbilityController* me = self.get()) me->UpdateAbillity(data);
    });
    Drovik::Observer::Instance().AddObserver(UPDATE_ABILITY, m_Callback);
    isStart = false;
}

void AbilityController::OnDestroy() {
    if (m_Callback) Drovik::Observer::Instance().RemoveObserver(UPDATE_ABILITY, m_Callback);
}

void AbilityController::UpdateAbillity(const Drovik::EventParam::Value& data) {
    std::shared_ptr<OwnAbilityInfo> info;
    if (!data.TryGet(info)) {
        engine::Log::Error("UpdateAbility carries no owned ability");
        return;
    }
    AddOwnAbillity(info);
}

void AbilityController::AddOwnAbillity(const std::shared_ptr<OwnAbilityInfo>& info) {
    if (!info) return;
    own_AbilityInfos.push_back(info);
    engine::Log::Info("Ability " + std::to_string(info->AbilityIndex) + " owned by " + node()->name());
}

void AbilityController::AddOwnAbillityInfo(const AbilityInfo& abilityInfo, int32_t level) {
    if (!abilityInfo.effBuffPath.empty() && !isStart) {
        VFXController* table = VFX::Instance();
        engine::Node* visual = table ? table->PlayEffect(abilityInfo.effBuffPath, transform().position()) : nullptr;
        if (visual) {
            auto* particles = visual->GetComponent<engine::ParticleSystem>();
            auto* animation = node()->GetComponentInChildren<IAnimation>();
            if (particles && animation) particles->sortingOrder = animation->LayerOrder() + 1;
        }
    }
    SkillController* skills = GetSkillController();
    // Each skill is copied, so setting the level leaves the ability's own record unchanged.
    for (SkillInfo skill : abilityInfo.skills) {
        skill.level = level;
        skills->AddSkill(skill);
    }
}
