#pragma once
#include <string>

#include "services/AnalyticEvent.h"

namespace Drovik {

/// An analytics sink: hands the hub's pushes to one outside service.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;
    virtual void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    /// A disabled sink ignores pushes and properties.
    bool IsDisable = false;
};

}  // namespace Drovik
