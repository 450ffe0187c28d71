#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One level of a research node.
class ResearchData {
public:
    /// The level this row describes, from 1.
    int32_t level = 0;
    /// Research-gold price of this level, in the big-number suffix form ("1.5A").
    std::string cost = "0";
    /// Duration of this level as "hours:minutes:seconds".
    std::string time = "0:0:0";
    /// The node's whole bonus once this level is reached (not an increment): percent, or hooks
    /// for a hook-limit node.
    int32_t bonus = 0;

    /// `time` in seconds; none unless it is exactly three integers "h:m:s".
    std::optional<int64_t> Seconds() const;

    DROVIK_JSON_DECLARE(ResearchData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
