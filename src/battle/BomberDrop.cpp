/*
 * Runs the plane and its bombs side by side: using the skill starts a tween for the crossing and a
 * routine that drops the bombs on its own real-time clock, so the bombs fall even without a plane.
 */
#include "battle/BomberDrop.h"

#include "battle/BaseBulletController.h"
#include "core/Extension.h"
#include "core/RandomPro.h"
#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/Quaternion.h"
#include "engine/RoutineScheduler.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/WaitRealtime.h"

void BomberDrop::UseSkill(const std::vector<EntityController*>& /*list*/, int32_t /*index*/) {
    if (engine::Node* plane = planeTrans.get()) {
        plane->transform().SetLocalPosition({0, -PLANE_Y, 0});
        world().tweens().MoveY(plane, PLANE_Y, CROSSING_SECONDS);
    }
    engine::StartRoutine(this, Drop(numberTarget()));
}

engine::Routine BomberDrop::Drop(int32_t count) {
    co_await engine::WaitRealtime(FIRST_DROP);
    Drovik::RandomPro random;
    // Measured once, after the first wait, so the bombs of one run share the same bounds.
    const engine::Bounds view = Drovik::Extension::OrthographicBounds(engine::Camera::main());
    const engine::Vector3 low = view.min();
    const engine::Vector3 high = view.max();
    for (int32_t i = 0; i < count; ++i) {
        co_await engine::WaitRealtime(DROP_GAP);
        const float x = random.Range(low.x + SIDE_MARGIN, high.x - SIDE_MARGIN);
        // A view from y -5 to 5 gives landing heights between 0 and 5.
        const float y = random.Range(low.y + BOTTOM_MARGIN, high.y);
        BaseBulletController* bomb = CloneProjectile();
        // A failed clone still uses up its gap and its place in the count.
        if (!bomb) continue;
        SetUpProjectile(*bomb, {x, high.y + 1, 0}, AircraftSkillDamage());
        bomb->transform().SetRotation(engine::Quaternion::Euler(0, 0, 180));
        bomb->ShootTarget({x, y, 0});
    }
}
