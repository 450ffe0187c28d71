#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"

namespace Drovik {

/// The base of every screen and popup of the battle scene: the level flow records which screen
/// is on top; showing and hiding switch the screen's object.
class ScreenUI : public _BaseBehaviour {
public:
    /// While this screen is open the background music is muffled.
    bool isHaveAmbientSound = false;

    virtual void Show() { node()->SetActive(true); }
    virtual void Hide() { node()->SetActive(false); }
};

}  // namespace Drovik
