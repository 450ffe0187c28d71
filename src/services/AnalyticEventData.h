#pragma once
#include <string>

#include "services/AnalyticEvent.h"

namespace Drovik {

/// One event held back until its service is ready.
struct AnalyticEventData {
    std::string eventName;
    float value = 1;
    AnalyticEvent::Params param;
};

}  // namespace Drovik
