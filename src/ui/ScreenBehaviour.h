#pragma once
#include <functional>

#include "core/_BaseBehaviour.h"

namespace engine {
class Button;
}

namespace Drovik {

/// The base of every screen: binds a button's click to one action.
class ScreenBehaviour : public _BaseBehaviour {
public:
    /// Replaces every click listener of `button` by one that runs `action`; nothing for an
    /// absent button, and an empty action is skipped at click time.
    virtual void SetEvent(engine::Button* button, std::function<void()> action);
};

}  // namespace Drovik
