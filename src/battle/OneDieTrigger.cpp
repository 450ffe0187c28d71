#include "battle/OneDieTrigger.h"

#include "core/EventController.h"
#include "core/EventName.h"

void OneDieTrigger::OnDie() {
    Drovik::EventController::RaiseEventDelay(0.2f, Drovik::EventName::WAVE_START, Drovik::EventParam(this, id));
}
