/*
 * Picks at most one pack popup at start-up from the player's purchase flags.
 */
#include "services/IAPSuggestController.h"

#include "core/IGameScreens.h"
#include "modes/Game.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"

namespace Drovik {

void IAPSuggestController::BehaviourStart() {
    auto player = PlayerData();
    if (!Game()->isHaveSuggestIAP || !TimeData()->IsNewDate() || player->session < 2) return;
    IGameScreens* screens = Screens();
    const bool captain = player->isBoughtCaptainPack;
    const bool villain = player->isBoughtVillainPack;
    // A player without the captain pack sees it unless they have paid and lack the villain pack;
    // they get the villain offer.
    if ((!captain && !player->isPaidUser) || (!captain && villain)) {
        screens->ShowCaptainPack();
    } else if (!villain) {
        screens->ShowVillainPack();
    } else if (captain) {
        screens->ShowSuggestPack();
    }
}

}  // namespace Drovik
