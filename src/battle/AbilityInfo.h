#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "battle/SkillInfo.h"

/// An ability: the skills it gives, who it is for, and how it is shown.
class AbilityInfo {
public:
    std::vector<SkillInfo> skills;
    std::vector<SkillInfo> enemySkills;
    std::string type;
    std::vector<std::string> targets;
    std::string iconPath;
    std::string title;
    std::string description;
    std::string imgName;
    /// Key of the visual played when the ability's skills are added.
    std::string effBuffPath;

    bool IsTarget(const std::string& name) const { return std::find(targets.begin(), targets.end(), name) != targets.end(); }
};
