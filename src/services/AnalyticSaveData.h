#pragma once
#include <string>
#include <vector>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "services/AnalyticDataParam.h"

namespace Drovik {

/// The unique events sent so far, per sink, stored encrypted under "AnalyticEventData" by the
/// services hub and shared through `Pool`: a unique event reaches each service once per install.
class AnalyticSaveData : public IData {
public:
    /// In the order first recorded.
    std::vector<AnalyticDataParam> listParam;

    /// Records that `type` sent `eventName`.
    void AddData(const std::string& eventName, AnalyticDataParamType type);
    bool IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const;

    DROVIK_JSON_DECLARE(AnalyticSaveData)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
