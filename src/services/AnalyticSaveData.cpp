/*
 * Records which sink sent which event, as one entry per event name with a list of sinks.
 */
#include "services/AnalyticSaveData.h"

#include <algorithm>

namespace Drovik {

void AnalyticSaveData::AddData(const std::string& eventName, AnalyticDataParamType type) {
    for (AnalyticDataParam& entry : listParam) {
        if (entry.eventName != eventName) continue;
        // Recording the same pair twice changes nothing, so the saved list does not grow with
        // repeats.
        if (std::find(entry.listType.begin(), entry.listType.end(), type) == entry.listType.end())
            entry.listType.push_back(type);
        return;
    }
    listParam.push_back(AnalyticDataParam{eventName, {type}});
}

// The first entry with the name decides, which is enough because AddData extends an existing entry
// before it would add another.
bool AnalyticSaveData::IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const {
    for (const AnalyticDataParam& entry : listParam)
        if (entry.eventName == eventName)
            return std::find(entry.listType.begin(), entry.listType.end(), type) != entry.listType.end();
    return false;
}

}  // namespace Drovik
