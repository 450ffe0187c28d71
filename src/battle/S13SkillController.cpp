/*
 * Arms the contact projectiles once at start, then lets each use play the attack animation that
 * moves them.
 */
#include "battle/S13SkillController.h"

#include "battle/RealDamge.h"

void S13SkillController::Start() {
    if (engine::SkeletonAnimation* body = skeleton.get()) {
        body->SetAnimation(OVERLAY_TRACK, "Xic", true);
        trackEntry = body->SetAnimation(MAIN_TRACK, "Idle", true);
    }
    const Drovik::BigInteger damage = dmg();
    for (const auto& ref : bullets) {
        BulletCollideController* bullet = ref.get();
        if (!bullet) continue;
        // Each projectile gets its own record, so a change to one can't reach the others.
        auto attack = std::make_shared<RealDamge>();
        attack->physicDamage = damage;
        bullet->SetDamage(std::move(attack));
    }
}

void S13SkillController::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {
    engine::SkeletonAnimation* body = skeleton.get();
    if (!body) return;
    trackEntry = body->SetAnimation(MAIN_TRACK, "Skill", false);
    // Queued behind "Skill" on the same track, so the idle loop resumes when the attack ends.
    body->AddAnimation(MAIN_TRACK, "Idle", true);
}

void S13SkillController::ResetSkill() { ResetSkillAfterDuration(); }
