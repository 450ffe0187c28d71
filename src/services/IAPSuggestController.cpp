#include "services/IAPSuggestController.h"

#include "modes/Game.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupVillainPack.h"

namespace Drovik {

void IAPSuggestController::BehaviourStart() {
    auto player = PlayerData();
    if (!Game()->isHaveSuggestIAP || !TimeData()->IsNewDate() || player->session < 2) return;
    UIGroup* ui = UI();
    if (!ui) return;
    const bool captain = player->isBoughtCaptainPack;
    const bool villain = player->isBoughtVillainPack;
    if ((!captain && !player->isPaidUser) || (!captain && villain)) {
        if (auto* popup = ui->PopupCaptainPack()) popup->Show();
    } else if (!villain) {
        if (auto* popup = ui->PopupVillainPack()) popup->Show();
    } else if (captain) {
        if (auto* popup = ui->PopupSuggestPack1()) popup->Show();
    }
}

}  // namespace Drovik
