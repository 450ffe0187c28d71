#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called when the application quits.
class IEventQuitApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourQuitApp() = 0;
};

}  // namespace Drovik
