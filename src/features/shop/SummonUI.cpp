#include "features/shop/SummonUI.h"

#include <algorithm>
#include <memory>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/shop/ShopSummonConfig.h"
#include "services/ServicesController.h"
#include "services/events/CountRewardAds.h"
#include "state/PlayerSecret.h"

namespace Drovik {

void SummonUI::Awake() {
    if (btnSumX11) btnSumX11->onClick.AddListener([this] { OnSumX11(); });
    if (btnSumX35) btnSumX35->onClick.AddListener([this] { OnSumX35(); });
    if (btnSumX35Free) btnSumX35Free->onClick.AddListener([this] { OnSumFree(); });
    if (btnInfo) btnInfo->onClick.AddListener([this] { OnInfo(); });
}

void SummonUI::UpdateUI(int32_t level, int32_t curExp, int32_t maxExp) {
    SetText(txtLevel, "Level: " + std::to_string(level));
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

void SummonUI::ShowRewardAd(std::string position, std::function<void()> reward) {
    ServicesController* services = Services();
    if (m_isAdOpen) return;
    if (!services) {
        engine::Log::Error("SummonUI: no services hub; no rewarded advertisement");
        return;
    }
    // One grant per request, whatever the advertisement module calls back.
    auto granted = std::make_shared<bool>(false);
    engine::Ref<SummonUI> self(this);
    auto onReward = [self, granted, position = std::move(position), reward = std::move(reward)] {
        if (SummonUI* block = self.get()) block->m_isAdOpen = false;
        if (*granted) return;
        *granted = true;
        if (ServicesController* hub = Services()) hub->PushEvent(CountRewardAds(position));
        reward();
    };
    auto onSkip = [self] {
        if (SummonUI* block = self.get()) block->m_isAdOpen = false;
    };
    // Without a loaded advertisement the hub shows its toast and calls neither back.
    const bool willAnswer = services->IsRewardLoaded();
    m_isAdOpen = true;
    services->ShowRewardAds(onReward, onSkip, true);
    if (!willAnswer) m_isAdOpen = false;
}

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
    if (button) button->node()->SetActive(isShown);
}

}  // namespace Drovik
