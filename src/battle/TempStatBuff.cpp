/*
 * Ends a stat bonus by zeroing it before the player's stats are gathered again, so it adds
 * nothing.
 */
#include "battle/TempStatBuff.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/World.h"
#include "state/PlayerBattleController.h"

void TempStatBuff::Expire() {
    buff = 0;
    world().Destroy(this);
    if (Drovik::PlayerBattleController* player = PlayerBattle()) player->ReloadStats();
    Drovik::EventController::RaiseEvent(Drovik::EventName::GAMEPLAY_UP_STATS);
}
