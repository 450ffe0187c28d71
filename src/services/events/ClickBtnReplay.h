#pragma once
#include "services/events/Level.h"

namespace Drovik {

/// "click_btn_replay": the battle HUD's replay button, with the level parameters.
class ClickBtnReplay : public Level {
public:
    std::string Name() const override { return "click_btn_replay"; }
};

}  // namespace Drovik
