#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/SubInfo.h"

/// What a battle effect shows and does: a visual on the body, one above the hit-point bar, and
/// the sub-effect components it adds (none when absent).
class EffectInfo {
public:
    std::string pathEffect;
    std::string pathHeadEffect;
    std::optional<std::vector<SubInfo>> battleEffects;
};
