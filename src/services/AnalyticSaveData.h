#pragma once
#include "core/IData.h"
#include "core/JsonFields.h"

namespace Drovik {

/// The record of analytics events sent once per install, stored encrypted under
/// "AnalyticEventData" by the services hub and shared through `Pool`. No sink marks events yet,
/// so it holds nothing; it is written all the same so the key keeps its record.
class AnalyticSaveData : public IData {
public:
    template <class BasicJson, JsonFields::EnableIfJson<BasicJson> = 0>
    friend void to_json(BasicJson& json, const AnalyticSaveData&) {
        json = BasicJson::object();
    }
    template <class BasicJson, JsonFields::EnableIfJson<BasicJson> = 0>
    friend void from_json(const BasicJson& json, AnalyticSaveData&) {
        JsonFields::RequireObject(json);
    }
};

}  // namespace Drovik
