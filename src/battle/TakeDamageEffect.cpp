/*
 * Once activated, counts frame time up to the record's delay, then hits the takers on its own
 * node.
 */
#include "battle/TakeDamageEffect.h"

#include "battle/IHit.h"
#include "engine/Node.h"
#include "engine/Time.h"

void TakeDamageEffect::Update() {
    if (!isActive || !info) return;
    if (countDelay < info->timeDelayTakeDamage) {
        countDelay += engine::Time::deltaTime();
        return;
    }
    // Restarted even without damage, so missed hits do not pile up.
    countDelay = 0;
    if (!realDamage) return;
    const RealDamge dealt = *realDamage * info->percentDamage / 100;
    for (IHit* hit : node()->GetComponents<IHit>()) hit->Hit(dealt);
}
