#pragma once
#include "services/events/Level.h"

namespace Drovik {

/// "play_level_first_time": the first start of each level, with the level parameters.
class PlayLevelFirstTime : public Level {
public:
    std::string Name() const override { return "play_level_first_time"; }
};

}  // namespace Drovik
