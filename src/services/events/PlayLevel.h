#pragma once
#include "services/events/Level.h"

namespace Drovik {

/// "play_level": every level start, with the level parameters.
class PlayLevel : public Level {
public:
    std::string Name() const override { return "play_level"; }
};

}  // namespace Drovik
