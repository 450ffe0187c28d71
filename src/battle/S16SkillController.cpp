/*
 * Runs a timed transformation in two halves. UseSkill adds the buffs, swaps the shooter's
 * projectile and sets a flag; UpdateSkill counts `durationRemain` down and swaps the projectile
 * back. The buffs carry their own time, so they can end before or after the projectile change.
 */
#include "battle/S16SkillController.h"

#include "battle/ShootController.h"
#include "battle/TempBuffAttack.h"
#include "battle/TempBuffDamgeDecrease.h"
#include "battle/TempBuffHp.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Time.h"
#include "state/PlayerBattleController.h"

ShootController* S16SkillController::shoot() { return GetComponent<ShootController>(); }

void S16SkillController::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {
    auto* shield = node()->AddComponent<TempBuffDamgeDecrease>();
    shield->time = BUFF_SECONDS;
    shield->damgeReduce = DAMAGE_REDUCE;
    if (Drovik::PlayerBattleController* player = PlayerBattle()) {
        auto* attack = player->node()->AddComponent<TempBuffAttack>();
        attack->time = BUFF_SECONDS;
        attack->buff = ATTACK_BUFF;
        auto* hp = player->node()->AddComponent<TempBuffHp>();
        hp->time = BUFF_SECONDS;
        hp->buff = HP_BUFF;
        // Comes after both buffs have their values, so the reload can count them.
        player->ReloadStats();
    }
    Drovik::EventController::RaiseEvent(Drovik::EventName::GAMEPLAY_UP_STATS);
    if (ShootController* shooter = shoot()) shooter->SetBulletPrefab(bulletPrefab);
    isUsingSkill = true;
    Play("Change_1", "Change_2");
}

void S16SkillController::UpdateSkill() {
    // The flag keeps the change back from running again once the time is up.
    if (!isUsingSkill) return;
    durationRemain -= engine::Time::deltaTime();
    if (durationRemain > 0) return;
    if (ShootController* shooter = shoot()) shooter->SetBulletPrefab(normalBullet);
    isUsingSkill = false;
    Play("Change_3", "Idle");
}

void S16SkillController::ResetSkill() { ResetSkillAfterDuration(); }

void S16SkillController::Play(const char* once, const char* then) {
    engine::SkeletonAnimation* body = skeleton.get();
    if (!body) return;
    trackEntry = body->SetAnimation(MAIN_TRACK, once, false);
    // The looping animation is queued, so it starts after the one-time change has played.
    body->AddAnimation(MAIN_TRACK, then, true);
}
