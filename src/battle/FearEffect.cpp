/*
 * Starts fear on a FearCharacter found under its node and ends it with a zero direction when the
 * effect is destroyed. Without such a character the effect destroys itself, and OnDestroy finds an
 * empty reference and changes nothing.
 */
#include "battle/FearEffect.h"

#include "battle/FearCharacter.h"
#include "engine/Node.h"
#include "engine/World.h"

void FearEffect::ActiveEffect() {
    FearCharacter* target = node()->GetComponentInChildren<FearCharacter>();
    if (!target) {
        world().Destroy(this);
        return;
    }
    fearCharacter = target;
    target->SetFearDirection({1, 0, 0});
}

void FearEffect::OnDestroy() {
    if (FearCharacter* target = fearCharacter.get()) target->SetFearDirection(engine::Vector3::zero());
}
