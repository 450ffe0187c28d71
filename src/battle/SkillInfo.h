#pragma once
#include <cstdint>
#include <string>

/// A skill as an ability names it: its name and level.
class SkillInfo {
public:
    std::string skillName;
    int32_t level = 1;
};
