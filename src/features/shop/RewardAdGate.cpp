#include "features/shop/RewardAdGate.h"

#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "services/ServicesController.h"
#include "services/events/CountRewardAds.h"

namespace Drovik {

void RewardAdGate::State::Close() {
    isOpen = false;
    if (closedListener == 0) return;
    if (ServicesController* hub = _BaseBehaviour::Services()) hub->onRewardAdClosed.RemoveListener(closedListener);
    closedListener = 0;
}

void RewardAdGate::Show(std::string position, std::function<void()> reward) {
    if (m_state->isOpen) return;
    ServicesController* services = _BaseBehaviour::Services();
    if (!services) {
        engine::Log::Error("RewardAdGate: no services hub; no rewarded advertisement");
        return;
    }
    // One grant per request, whatever the advertisement module calls back; a reward arriving
    // after the close still pays.
    auto granted = std::make_shared<bool>(false);
    auto onReward = [state = m_state, granted, position = std::move(position), reward = std::move(reward)] {
        state->Close();
        if (*granted) return;
        *granted = true;
        if (ServicesController* hub = _BaseBehaviour::Services()) hub->PushEvent(CountRewardAds(position));
        reward();
    };
    auto onSkip = [state = m_state] { state->Close(); };
    // Without a loaded advertisement the hub shows its toast and calls neither back.
    const bool willAnswer = services->IsRewardLoaded();
    m_state->isOpen = true;
    if (willAnswer)
        m_state->closedListener = services->onRewardAdClosed.AddListener([state = std::weak_ptr<State>(m_state)] {
            if (auto open = state.lock()) open->Close();
        });
    services->ShowRewardAds(onReward, onSkip, true);
    if (!willAnswer) m_state->Close();
}

}  // namespace Drovik
