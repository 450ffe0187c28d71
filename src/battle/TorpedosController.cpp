/*
 * Launches a salvo in which each torpedo starts its slide to a drop point and is shot at its
 * target in the same call.
 */
#include "battle/TorpedosController.h"

#include "battle/BaseBulletController.h"
#include "battle/EntityController.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"

void TorpedosController::UseSkill(const std::vector<EntityController*>& list, int32_t /*index*/) {
    if (list.empty()) return;
    if (listDropTorpedos.empty()) {
        engine::Log::Error(name() + ": torpedoes without drop points are not launched");
        return;
    }
    for (int32_t i = 0; i < TORPEDOES; ++i) {
        BaseBulletController* torpedo = CloneProjectile();
        if (!torpedo) continue;
        // With 2 points and dropCount at 3, 3 % 2 picks index 1. A failed clone skips the
        // increment and so uses up no point.
        const size_t point = static_cast<size_t>(dropCount) % listDropTorpedos.size();
        if (engine::Node* drop = listDropTorpedos[point].get())
            world().tweens().Move(torpedo->node(), drop->transform().position(), DROP_SECONDS);
        SetUpProjectile(*torpedo, MuzzlePosition(), dmg());
        // With two entries, torpedoes 0 and 1 take their own and torpedo 2 falls back to the
        // first.
        EntityController* target = i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : list.front();
        torpedo->Shoot(&target->transform());
        ++dropCount;
    }
}
