/*
 * Adds a computed change to an NPC mover's numbers and subtracts it again on destruction.
 */
#include "battle/NPCCharEffect.h"

#include "battle/NPCCharaterController.h"
#include "engine/Node.h"

void NPCCharEffect::ActiveEffect() {
    NPCCharaterController* target = node()->GetComponentInChildren<NPCCharaterController>();
    if (!target || !info) {
        Remove();
        return;
    }
    charater = target;
    // The change is stored, not recomputed later: speed 10 with percent 20 and flat 1 gives 10 ×
    // 20 / 100 + 1 = 3, so 13 while active.
    prevCharInfo = target->npcCharaterInfo * info->percent / 100.0f + info->effect;
    target->SetNPCCharaterInfo(target->npcCharaterInfo + prevCharInfo);
    m_Applied = true;
}

void NPCCharEffect::OnDestroy() {
    // An effect removed before it was applied has nothing to take back.
    if (!m_Applied) return;
    m_Applied = false;
    if (NPCCharaterController* target = charater.get())
        target->SetNPCCharaterInfo(target->npcCharaterInfo - prevCharInfo);
}
