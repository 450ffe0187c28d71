#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/SubInfo.h"
#include "battle/TimeAffectInfo.h"

/// A skill's timed effect: its visual and its sub-effects (none when absent).
class SkillEffectInfo : public TimeAffectInfo {
public:
    std::string pathEffect;
    std::optional<std::vector<SubInfo>> skillEffects;
};
