#pragma once

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A blessing's timer: while active `timeRemain` counts down in real seconds; an inactive
/// blessing holds the full duration.
class BlessingActiveData {
public:
    static constexpr float DURATION = 1200.0f;

    BlessingActiveData() = default;
    BlessingActiveData(bool isActive_, float timeRemain_) : isActive(isActive_), timeRemain(timeRemain_) {}

    bool isActive = false;
    float timeRemain = DURATION;

    DROVIK_JSON_DECLARE(BlessingActiveData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
