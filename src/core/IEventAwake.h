#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called once at start-up, after every controller and group registered; records load here.
class IEventAwake : public virtual IEventBehaviour {
public:
    virtual void BehaviourAwake() = 0;
};

}  // namespace Drovik
