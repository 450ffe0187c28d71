/*
 * Stops the mover, shifts the object each frame and releases the mover on destruction.
 */
#include "battle/KnockBackEffect.h"

#include "battle/MoveController.h"
#include "engine/Node.h"
#include "engine/Time.h"

void KnockBackEffect::ActiveEffect() {
    MoveController* target = GetComponent<MoveController>();
    if (!target || !info) {
        Remove();
        return;
    }
    // Set only past the check above, so an effect that never stopped a mover neither pushes nor
    // releases one.
    mover = target;
    target->SetStop(true);
}

void KnockBackEffect::Update() {
    if (!mover.alive() || !info) return;
    transform().SetPosition(transform().position() + engine::Vector3{info->speed * engine::Time::deltaTime(), 0, 0});
}

void KnockBackEffect::OnDestroy() {
    if (MoveController* target = mover.get()) target->SetStop(false);
}
