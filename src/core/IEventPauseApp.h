#pragma once
#include "core/IEventBehaviour.h"

namespace Drovik {

/// Called when the application pauses (true) or resumes (false).
class IEventPauseApp : public virtual IEventBehaviour {
public:
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

}  // namespace Drovik
