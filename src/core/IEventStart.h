#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called once on the event controller's start callback, in scene order.
class IEventStart : public virtual IEventBehaviour {
public:
    virtual void BehaviourStart() = 0;
};

}  // namespace Drovik
