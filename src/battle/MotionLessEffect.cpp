/*
 * Starts a freeze by finding or adding a MotionLessCharacter, and ends it by destroying that
 * component, whose own OnDestroy releases the character.
 */
#include "battle/MotionLessEffect.h"

#include "battle/CharateterStateController.h"
#include "battle/MotionLessCharacter.h"
#include "engine/Node.h"
#include "engine/World.h"

void MotionLessEffect::ActiveEffect() {
    MotionLessCharacter* target = node()->GetComponentInChildren<MotionLessCharacter>();
    if (!target) {
        // The handler goes on the state machine's own node, which may be a child of this one.
        if (auto* machine = node()->GetComponentInChildren<CharateterStateController>())
            target = machine->node()->AddComponent<MotionLessCharacter>();
    }
    if (!target || !info) {
        Remove();
        return;
    }
    motionLessCharacter = target;
    target->SetCharacterMotionLess(info->animationName);
}

void MotionLessEffect::OnDestroy() {
    if (MotionLessCharacter* target = motionLessCharacter.get()) world().Destroy(target);
}
