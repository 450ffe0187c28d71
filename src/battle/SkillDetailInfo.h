#pragma once
#include <memory>
#include <vector>

#include "battle/SkillCharInfo.h"
#include "battle/SubInfo.h"

/// A skill's description: the conditions that start it and what the character then does.
class SkillDetailInfo {
public:
    std::vector<SubInfo> conditions;
    std::shared_ptr<SkillCharInfo> skillCharInfo;
};
