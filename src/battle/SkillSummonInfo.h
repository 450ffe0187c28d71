#pragma once
#include <cstdint>
#include <string>

#include "battle/FighterInfo.h"
#include "engine/Vector3.h"

/// Fighters a skill summons each time it starts.
class SkillSummonInfo {
public:
    int32_t numElement = 0;
    int32_t level = 0;
    FighterInfo fighterInfo;
    /// Spawn point relative to the summoning object.
    engine::Vector3 tran_Pos;
    std::string tag;
};
