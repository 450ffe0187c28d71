#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called after every frame with the frame's scaled delta time.
class IEventLateUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

}  // namespace Drovik
