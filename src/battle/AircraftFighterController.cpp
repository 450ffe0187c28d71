/*
 * Accepts an opponent only if it exists and both it and the aircraft are on the main screen.
 */
#include "battle/AircraftFighterController.h"

#include "battle/EntityController.h"
#include "battle/ScreenCheck.h"

bool AircraftFighterController::checkFight(IFighter* /*fighter*/, EntityController* entity) {
    return entity && ScreenCheck::BothOnMainScreen(entity->transform().position(), transform().position());
}
