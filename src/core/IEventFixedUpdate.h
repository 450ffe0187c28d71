#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called every physics step with the fixed step's delta time.
class IEventFixedUpdate : public virtual IEventBehaviour {
public:
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

}  // namespace Drovik
