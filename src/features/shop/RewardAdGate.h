#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Drovik {

/// One rewarded advertisement at a time for one button, paying at most once per request: the
/// grant runs only in the advertisement's reward callback, and a press while an earlier
/// advertisement is open is ignored. The request ends with its reward, its failure, or the
/// service's word that the advertisement closed without one (closed early answers nothing).
class RewardAdGate {
public:
    /// An advertisement asked for here has not answered yet.
    bool isOpen() const { return m_state->isOpen; }
    /// Shows a rewarded advertisement; `reward` runs once, in its reward callback, after
    /// `CountRewardAds` at `position` was pushed. Nothing while one is open, or without a hub.
    void Show(std::string position, std::function<void()> reward);

private:
    // Shared with the callbacks, which may answer after the button's owner is gone.
    struct State {
        bool isOpen = false;
        // The hub's closed-advertisement listener of the open request, 0 for none.
        int closedListener = 0;
        void Close();
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Drovik
