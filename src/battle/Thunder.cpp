/*
 * Sizes the bolt to its target's distance and offers the damage on each step, with Strike as the
 * callback that ends the shot and drops the target.
 */
#include "battle/Thunder.h"

#include "engine/Transform.h"

void Thunder::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
}

bool Thunder::IsAutoDestroy() const {
    if (isAutoDestroy) return true;
    // Strike clears the target, so without this check a landed bolt would pass for one that lost
    // its target.
    if (isEndShoot) return false;
    const engine::Node* aim = target.get();
    return !aim || !aim->activeInHierarchy() || (damage && damage->isMiss);
}

void Thunder::BulletUpdate() {
    engine::Node* aim = target.get();
    if (!aim) return;
    if (engine::Node* bolt = thunder.get()) {
        const float distance = engine::Vector3::Distance(aim->transform().position(), transform().position());
        bolt->transform().SetLocalScale({distance, distance, distance});
    }
    DealDamage(aim, [this] { Strike(); }, 1);
}

void Thunder::Strike() {
    isEndShoot = true;
    if (engine::Node* aim = target.get()) {
        const engine::Vector3 toAim = aim->transform().position() - transform().position();
        // A bolt lying exactly on its target has no direction to turn to, so it keeps its
        // rotation.
        if (toAim.sqrMagnitude() > 0) transform().SetUp(toAim);
    }
    target.reset();
}
