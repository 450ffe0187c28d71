#include "battle/AttackMulitplyByEnemyHp.h"

#include "battle/AccessoryEffect.h"
#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "battle/RealDamge.h"
#include "engine/Node.h"
#include "engine/Transform.h"

void AttackMulitplyByEnemyHp::OnShoot(engine::Node* /*bullet*/, engine::Transform* target, RealDamge& realDamage) {
    const std::optional<Drovik::BigInteger> effect = AccessoryEffect::WhileEquipped(ACCESSORY_ID);
    if (!effect || !target) return;
    // The shot's record is the one its projectile carries, so changing it here is enough.
    auto* entity = target->node()->GetComponent<EntityController>();
    HPBar* bar = entity ? entity->hpController.get() : nullptr;
    if (!bar) return;
    realDamage.physicDamage += bar->CurrentHP() * (*effect + 100) / 100;
}
