#pragma once
#include <string_view>

#include "core/EventParam.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// Shows the win screen with the won level on "GamePlay.LEVEL_WIN", the lose screen with its
/// reason on "GamePlay.LEVEL_LOSE", and on "GamePlay.NEW_GAME" hides both and writes the
/// player's level into the HUD. The screens show and hide at once: there are no transitions.
class LevelScreens : public _BaseBehaviour, public IEventListener {
public:
    bool IsActive() const override { return true; }
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

private:
    // The level being played: the player's level has moved on by the time the win shows.
    int32_t m_level = 0;
};

}  // namespace Drovik
