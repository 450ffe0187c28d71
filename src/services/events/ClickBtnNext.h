#pragma once
#include "services/events/Level.h"

namespace Drovik {

/// "click_btn_next": the next button (nobody pushes it), with the level parameters.
class ClickBtnNext : public Level {
public:
    std::string Name() const override { return "click_btn_next"; }
};

}  // namespace Drovik
