/*
 * Allows a fight only when an entity is given and both positions pass the main screen check.
 */
#include "battle/MergeShipFighterController.h"

#include "battle/EntityController.h"
#include "battle/ScreenCheck.h"

bool MergeShipFighterController::checkFight(IFighter* /*fighter*/, EntityController* entity) {
    return entity && ScreenCheck::BothOnMainScreen(entity->transform().position(), transform().position());
}
