#pragma once
#include <string>

#include "core/EventParam.h"
#include "core/OrderedMap.h"

namespace Drovik {

/// The root of the typed analytics events: a name, a value and parameters, computed at the
/// moment of the push (`ServicesController::PushEvent`). A caller builds a fresh event for each
/// push and keeps no reference to it.
class AnalyticEvent {
public:
    /// Parameters: text keys to values of any kind, in the order they were added.
    using Params = OrderedMap<std::string, EventParam::Value>;

    virtual ~AnalyticEvent() = default;
    virtual std::string Name() const { return "EVENT"; }
    virtual float GetValue() const { return 1; }
    /// A new dictionary on every call.
    virtual Params GetParams() const { return {}; }

    /// The parameters as one JSON object, in order; kinds JSON has no form for are written as
    /// their kind's name.
    static std::string ParamsToJson(const Params& params);
};

}  // namespace Drovik
