/*
 * Gives the summon blocks their shared wiring, display and payment helpers. Awake connects the
 * four buttons to virtual handlers, so a subclass decides what a press does and calls PayGems,
 * RaiseSummon or ShowRewardAd from there. UpdateUI only draws the numbers it is given and keeps
 * none of them.
 */
#include "features/shop/SummonUI.h"


#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/PlayerSecret.h"

namespace Drovik {

// A block may leave out any button, and a missing one is skipped. A button assigned after this has
// run gets no listener.
void SummonUI::Awake() {
    if (btnSumX11) btnSumX11->onClick.AddListener([this] { OnSumX11(); });
    if (btnSumX35) btnSumX35->onClick.AddListener([this] { OnSumX35(); });
    if (btnSumX35Free) btnSumX35Free->onClick.AddListener([this] { OnSumFree(); });
    if (btnInfo) btnInfo->onClick.AddListener([this] { OnInfo(); });
}

void SummonUI::UpdateUI(int32_t level, int32_t curExp, int32_t maxExp) {
    SetText(txtLevel, "Level: " + std::to_string(level));
    // The sentinel means there is no next level, so it is neither printed nor used as a divisor.
    // Otherwise 30 of 120 experience fills the bar to 0.25.
    const bool isMax = maxExp == ShopSummonConfig::UNREACHABLE_EXP;
    SetText(txtExp, isMax ? std::string(MAX_TEXT) : std::to_string(curExp) + "/" + std::to_string(maxExp));
    if (bar) bar->SetFillAmount(isMax ? 1.0f : static_cast<float>(curExp) / static_cast<float>(maxExp));
}

bool SummonUI::PayGems(const BigInteger& price) {
    const auto player = PlayerData();
    if (player->gem < price) return false;
    player->AddGem(-price);
    return true;
}

void SummonUI::RaiseSummon(std::string_view eventName, int32_t quantity) {
    EventController::RaiseEvent(eventName, EventParam(this, quantity));
}

void SummonUI::RaiseTutorialUpdate() { EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, true)); }

std::string SummonUI::DailyLeftText(int32_t left, int32_t perDay) {
    std::string text = "(";
    text += std::to_string(left);
    text += '/';
    text += std::to_string(perDay);
    text += ')';
    return text;
}

void SummonUI::SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

void SummonUI::SetShown(const engine::Ref<engine::Button>& button, bool isShown) {
    // Hides the button's whole node, so its picture and any child nodes go with it.
    if (button) button->node()->SetActive(isShown);
}

}  // namespace Drovik
