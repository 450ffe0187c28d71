#pragma once
#include <string>

/// A prefix put before every animation name.
class AniamationEffectInfo {
public:
    std::string preAnimName;
};
