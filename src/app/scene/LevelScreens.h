#pragma once
#include <string_view>

#include "core/EventParam.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// Shows the win screen on "GamePlay.LEVEL_WIN", the lose screen with its reason on
/// "GamePlay.LEVEL_LOSE", and hides both on "GamePlay.NEW_GAME". The screens' registry and
/// their transitions come with the UI controller, which takes this over.
class LevelScreens : public _BaseBehaviour, public IEventListener {
public:
    bool IsActive() const override { return true; }
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
};

}  // namespace Drovik
