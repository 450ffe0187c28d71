#pragma once
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "services/AnalyticDataParamType.h"

namespace Drovik {

/// One unique event and the sinks that sent it (each at most once).
class AnalyticDataParam {
public:
    std::string eventName;
    std::vector<AnalyticDataParamType> listType;
    DROVIK_JSON_DECLARE(AnalyticDataParam)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
