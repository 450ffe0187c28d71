#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The saved state of one research node that was ever started.
class ResearchNodeSaveData {
public:
    int32_t id = 0;
    /// The highest level ever started.
    int32_t level = 0;
    /// That level has finished.
    bool completed = false;
    /// When that level began: local wall clock, ticks of 100 ns since year 1.
    int64_t timeStart = 0;

    DROVIK_JSON_DECLARE(ResearchNodeSaveData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
