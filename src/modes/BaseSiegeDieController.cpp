/*
 * Turns the death of a siege part into a WAVE_START event that carries the siege's wave constant.
 */
#include "modes/BaseSiegeDieController.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "modes/WaveController.h"

namespace Drovik {

void BaseSiegeDieController::OnDie() {
    EventController::RaiseEventDelay(0, EventName::WAVE_START, EventParam(this, WaveController::EXPEDITION_SIEGE));
}

}  // namespace Drovik
