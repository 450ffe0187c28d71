#include "battle/AttackerController.h"

#include "battle/IAttacker.h"
#include "battle/IHit.h"
#include "engine/Node.h"

void AttackerController::AttackTarget(engine::Node* target, const RealDamge& damage) {
    if (!target) return;
    // A hit may end the target; the node stays valid until the frame's end all the same.
    for (IHit* hit : target->GetComponentsInChildren<IHit>()) hit->Hit(damage);
    for (IAttacker* hook : node()->GetComponentsInChildren<IAttacker>()) hook->MoreAttack(target, damage);
}
