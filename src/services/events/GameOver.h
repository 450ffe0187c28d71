#pragma once
#include "services/events/ResultLevel.h"

namespace Drovik {

/// Pushed at every level end, won or lost: adds "result", whether the level was won.
class GameOver : public ResultLevel {
public:
    std::string Name() const override { return "game_over"; }
    Params GetParams() const override;
};

}  // namespace Drovik
