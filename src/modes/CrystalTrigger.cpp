/*
 * Compares the ship's position with the camera's right edge each frame and, on escape, takes the
 * ship out of the wave, schedules the WAVE_START event and destroys the ship.
 */
#include "modes/CrystalTrigger.h"

#include "battle/EntityController.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Extension.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"

namespace Drovik {

void CrystalTrigger::Update() {
    EntityController* ship = entity.get();
    GamePlayGroup* group = GamePlay();
    engine::Camera* camera = group ? group->mainCamera.get() : nullptr;
    if (isTrigger || !ship || !camera) return;
    // With the view's right edge at x = 9, the ship has escaped from x = 9.5 on.
    if (ship->transform().position().x < Extension::OrthographicBounds(camera).max().x + ESCAPE_MARGIN) return;
    // Set before the event is raised, so later updates cannot schedule a second wave start.
    isTrigger = true;
    if (Drovik::WaveController* waves = Wave()) waves->RemoveEnemy(ship);
    EventController::RaiseEventDelay(WAVE_START_DELAY, EventName::WAVE_START, EventParam(this, id));
    ship->DestroyMe();
}

}  // namespace Drovik
