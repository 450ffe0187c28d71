#pragma once
#include <string>

#include "services/BaseAnalyticModule.h"

namespace Drovik {

/// The placeholder sink: writes every push and user property to the log.
class AnalyticEventMock : public BaseAnalyticModule {
public:
    void PushEvent(const std::string& eventName, float value, const AnalyticEvent::Params& param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
};

}  // namespace Drovik
