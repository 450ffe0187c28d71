/*
 * Leaves the main ship's target check to ShootController's own rule.
 */
#include "battle/PlayerShootController.h"

bool PlayerShootController::CheckCanAttack(EntityController* entity) { return ShootController::CheckCanAttack(entity); }
