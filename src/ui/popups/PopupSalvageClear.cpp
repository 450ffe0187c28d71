/*
 * Shows a fixed reward of gold, gems and crystals. The claim hands each amount to the salvage HUD
 * with the position of its label, then raises the new-game event and hides.
 */
#include "ui/popups/PopupSalvageClear.h"

#include <string>

#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "features/reward/RewardType.h"
#include "ui/UIGroupSalvage.h"

namespace Drovik {

namespace {
// An absent label gives a default position, so its reward can still be handed over.
engine::Vector3 Where(const engine::Ref<engine::Text>& text) {
    return text ? text->transform().position() : engine::Vector3{};
}
}  // namespace

void PopupSalvageClear::Awake() {
    if (btnClaim) btnClaim->onClick.AddListener([this] { Claim(); });
}

void PopupSalvageClear::Show() {
    ScreenUI::Show();
    if (txtGold) txtGold->text = std::to_string(GOLD_RESEARCH);
    if (txtCrystal) txtCrystal->text = std::to_string(CRYSTAL);
    if (txtGem) txtGem->text = std::to_string(GEM);
}

void PopupSalvageClear::Claim() {
    if (UIGroupSalvage* hud = UISalvage()) {
        // Show prints these same constants, so the amounts shown and paid agree.
        hud->RewardCollect(RewardType::GoldResearch, GOLD_RESEARCH, Where(txtGold));
        hud->RewardCollect(RewardType::Gem, GEM, Where(txtGem));
        hud->RewardCollect(RewardType::Crystal, CRYSTAL, Where(txtCrystal));
    }
    EventController::RaiseEvent(EventName::EVENTRNS_NEW_GAME);
    Hide();
}

}  // namespace Drovik
