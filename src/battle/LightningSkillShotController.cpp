/*
 * Strikes a list of enemies one after another as a chain. GetTarget spends the charge, keeps each
 * entity once in the order found, and starts the Chain routine, which then runs on its own while
 * the skill resets. Each link waits, checks that its target is still in play, deals the damage
 * from LinkDamage and draws the bolt from the previous struck point.
 */
#include "battle/LightningSkillShotController.h"

#include <algorithm>

#include "battle/EntityController.h"
#include "battle/RealDamge.h"
#include "core/TemplateHelper.h"
#include "engine/ParticleSystem.h"
#include "engine/Quaternion.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitRealtime.h"
#include "state/PlayerShipSkillData.h"

void LightningSkillShotController::GetTarget(const std::vector<EntityController*>& list) {
    if (!ChargeAndCheck()) return;
    std::vector<EntityController*> distinct;
    for (EntityController* entity : list)
        if (entity && std::find(distinct.begin(), distinct.end(), entity) == distinct.end()) distinct.push_back(entity);
    engine::StartRoutine(this, Chain(Keep(distinct)));
    ResetSkill();
}

// Multiplies before dividing, so only the final division can drop a fraction. A `dmg` of 1000
// gives 1000 at link 0 and 1000 × 115 / 100 = 1150 at link 3.
Drovik::BigInteger LightningSkillShotController::LinkDamage(int32_t link) const {
    return dmg() * (100 + 5 * link) / 100;
}

engine::Routine LightningSkillShotController::Chain(std::vector<engine::Ref<EntityController>> targets) {
    engine::Vector3 origin = transform().position();
    for (size_t i = 0; i < targets.size(); ++i) {
        co_await engine::WaitRealtime(LINK_GAP);
        // A skipped target has already used its wait and its index: if link 1 is gone, link 2
        // still deals 110 % and its bolt starts from link 0's position.
        if (!InPlay(targets[i])) continue;
        EntityController* entity = targets[i].get();
        RealDamge strike;
        strike.physicDamage = LinkDamage(static_cast<int32_t>(i));
        entity->Hit(strike);
        // The hit may have sunk and recycled it; its place is still where the bolt went.
        const engine::Vector3 at = entity->transform().position();
        DrawLink(origin, at);
        origin = at;
        ShakeCamera();
    }
}

void LightningSkillShotController::DrawLink(engine::Vector3 origin, engine::Vector3 at) {
    if (engine::Node* blast = lightningExplodeParticle.empty()
                                  ? nullptr
                                  : Drovik::TemplateHelper::Clone(lightningExplodeParticle, node())) {
        blast->transform().SetPosition(at);
        for (auto* particles : blast->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play(false);
    }
    if (engine::Node* bolt =
            lightningParticle.empty() ? nullptr : Drovik::TemplateHelper::Clone(lightningParticle, node())) {
        bolt->transform().SetPosition(origin);
        const float length = engine::Vector3::Distance(origin, at);
        for (auto* particles : bolt->GetComponentsInChildren<engine::ParticleSystem>()) {
            particles->startSize = length;
            particles->Play(false);
        }
        // Two links at the same point give no direction to turn to, so the bolt keeps its
        // rotation.
        if (length > 0)
            bolt->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward(), at - origin));
    }
}
