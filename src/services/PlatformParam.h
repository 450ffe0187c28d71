#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One catalogue row's settings for the sinks.
class PlatformParam {
public:
    /// The attribution service's event token; empty: the attribution sink does not send it.
    std::string adjustEventId;
    /// False: the analytics-service sink drops the event.
    bool isPushEventFirebase = true;
    /// The attribution sink reports the event's value as revenue.
    bool isAdjustRev = false;
    /// Sent at most once per install by the analytics and attribution sinks.
    bool isUnique = false;

    DROVIK_JSON_DECLARE(PlatformParam)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
