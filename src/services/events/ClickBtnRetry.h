#pragma once
#include "services/events/Level.h"

namespace Drovik {

/// "click_btn_retry": the retry button (nobody pushes it), with the level parameters.
class ClickBtnRetry : public Level {
public:
    std::string Name() const override { return "click_btn_retry"; }
};

}  // namespace Drovik
