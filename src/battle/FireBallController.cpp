/*
 * Picks the damage factor from the ship type of the entity on the struck node. A hit with no node,
 * or on a node without an entity, counts as an ordinary hit with factor 1, and so does a ship type
 * not listed in the switch.
 */
#include "battle/FireBallController.h"

#include "battle/EntityController.h"

int32_t FireBallController::DamageMultiply(const engine::RaycastHit2D& hit) const {
    const EntityController* entity = hit.node ? hit.node->GetComponent<EntityController>() : nullptr;
    if (!entity) return 1;
    switch (entity->typeShip) {
        case TypeShip::Boss:
        case TypeShip::ExpeditionGemBoss:
        case TypeShip::ExpeditionCrystalBoss:
        case TypeShip::ExpeditionBaseSiege:
            return BOSS_MULTIPLY;
        default:
            return 1;
    }
}
