#pragma once
#include <string_view>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The minimal shape of a controller: registers itself, answers its own active flag, listens.
class _EmptyController : public _BaseBehaviour,
                         public IController,
                         public IEventListener,
                         public IEventAwake,
                         public IEventStart {
public:
    void LocateController() override;
    bool IsActive() const override;
    /// Logs "event none" for "NONE"; ignores every other name.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
};

}  // namespace Drovik
