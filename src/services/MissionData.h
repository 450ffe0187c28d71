#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// A daily mission's progress today.
class MissionData {
public:
    std::string KeyName;
    int32_t Value = 0;
    bool IsClaimed = false;
    /// Not used.
    bool IsDone = false;

    DROVIK_JSON_DECLARE(MissionData)  // members listed in services/ServicesJson.cpp
};

/// Every mission's progress, as it is stored.
class MissionDataMap {
public:
    std::map<std::string, MissionData> missions;

    DROVIK_JSON_DECLARE(MissionDataMap)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
