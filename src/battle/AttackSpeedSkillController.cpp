/*
 * Raises the game's shared attack speed for a limited time and puts it back afterwards. UseSkill
 * starts the boost, Update counts it down, and both Update and OnDisable finish through EndBoost,
 * where `isUpdateStat` makes sure the speed is restored once per boost.
 */
#include "battle/AttackSpeedSkillController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Time.h"
#include "modes/Game.h"

void AttackSpeedSkillController::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {
    // Using the skill again during a boost restarts the full duration; the time left is not added.
    time = duration();
    isUpdateStat = true;
    SetAttackSpeed(BOOSTED);
    if (engine::ParticleSystem* effect = spdEffect.get()) effect->Play();
}

void AttackSpeedSkillController::Update() {
    if (time > 0) time -= engine::Time::deltaTime();
    if (time <= 0) EndBoost();
}

void AttackSpeedSkillController::OnDisable() {
    time = 0;
    EndBoost();
}

void AttackSpeedSkillController::EndBoost() {
    // Update calls this on every frame without a boost. Without the guard each of them would write
    // the speed and raise the event again.
    if (!isUpdateStat) return;
    SetAttackSpeed(NORMAL);
    isUpdateStat = false;
    if (engine::ParticleSystem* effect = spdEffect.get()) effect->Stop();
}

void AttackSpeedSkillController::SetAttackSpeed(int32_t percent) {
    // The value is stored before the event goes out, so a listener that reads it gets the new
    // speed.
    Game()->attackSpeedMultiply = percent;
    Drovik::EventController::RaiseEvent(Drovik::EventName::GAMEPLAY_UP_STATS);
}
