#pragma once
#include <string_view>

#include "core/EventParam.h"
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Receives every event raised on the bus while it is active. Each call gets its own copy of
/// the payload; names it does not handle are ignored.
class IEventListener : public virtual IEventBehaviour {
public:
    virtual void OnEventRaise(std::string_view gameEvent, EventParam param) = 0;
};

}  // namespace Drovik
