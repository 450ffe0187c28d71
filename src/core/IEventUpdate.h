#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called every frame with the frame's scaled delta time.
class IEventUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

}  // namespace Drovik
