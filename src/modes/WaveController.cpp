#include "modes/WaveController.h"

#include <algorithm>

#include "battle/EntityController.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"

namespace Drovik {

namespace {
// The daily quest kind of a cleared stage.
constexpr int32_t DAILY_QUEST_CLEARSTAGE = 1;
}  // namespace

void WaveController::LocateController() { Controllers::Add<WaveController>(this); }

void WaveController::RemoveEnemy(EntityController* entity) {
    if (!entity) return;
    const engine::Ref<EntityController> ref(entity);
    auto it = std::find(enemies.begin(), enemies.end(), ref);
    if (it != enemies.end()) enemies.erase(it);
}

void WaveController::CheckWin() {
    const bool anyAlive = std::any_of(enemies.begin(), enemies.end(), [](const auto& e) { return e.alive(); });
    if (anyAlive || isSpawningWave) return;
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam(this, DAILY_QUEST_CLEARSTAGE, 1));
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
}

}  // namespace Drovik
