/*
 * Turns the death hook into a delayed WAVE_START event that carries `id`.
 */
#include "battle/OneDieTrigger.h"

#include "core/EventController.h"
#include "core/EventName.h"

void OneDieTrigger::OnDie() {
    Drovik::EventController::RaiseEventDelay(WAVE_START_DELAY, Drovik::EventName::WAVE_START, Drovik::EventParam(this, id));
}
