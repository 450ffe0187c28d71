#pragma once
#include <string>

/// A freeze, with the animation held while frozen.
class MotionLessEffectInfo {
public:
    std::string animationName;
};
