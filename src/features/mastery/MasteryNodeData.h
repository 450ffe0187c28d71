#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// The saved level of one mastery node (0 after a reset; the entry stays).
class MasteryNodeData {
public:
    int32_t id = 0;
    int32_t level = 0;

    DROVIK_JSON_DECLARE(MasteryNodeData)  // members listed in features/mastery/MasteryJson.cpp
};

}  // namespace Drovik
