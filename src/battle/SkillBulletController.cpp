/*
 * Probes ahead and flies on each update, also in the one whose hit ends the flight.
 */
#include "battle/SkillBulletController.h"

#include "modes/GamePlayGroup.h"

void SkillBulletController::BulletUpdate() {
    const engine::RaycastHit2D hit = Probe();
    if (hit.node && Drovik::GamePlayGroup::isCanAttack(node(), hit.node)) {
        PlayImpactEffect(impactEffect.get());
        isEndShoot = true;
    }
    Fly();
}
