#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "battle/SkillDetailInfo.h"

/// The skills' descriptions by name and level, kept in the pool. A skill it does not describe
/// cannot be added.
class SkillCatalogue {
public:
    std::map<std::pair<std::string, int32_t>, std::shared_ptr<SkillDetailInfo>> skills;

    std::shared_ptr<SkillDetailInfo> Find(const std::string& name, int32_t level) const {
        auto it = skills.find({name, level});
        return it == skills.end() ? nullptr : it->second;
    }
};
