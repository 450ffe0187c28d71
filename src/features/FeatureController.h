#pragma once
#include <string_view>

#include "core/Controllers.h"
#include "core/EventName.h"
#include "core/EventParam.h"
#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/_BaseBehaviour.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Drovik {

/// What every controller on the bus does alike: it registers itself in `Controllers` under its
/// own type `Self`, answers its own scene object's active flag, and logs "event none" for
/// "NONE". `Self` derives from `FeatureController<Self>`; the lifecycle interfaces it needs
/// (`IEventAwake`, `IEventStart`, ...) it adds itself.
template <class Self>
class FeatureController : public _BaseBehaviour, public IController, public IEventListener {
public:
    void LocateController() override { Controllers::Add<Self>(static_cast<Self*>(this)); }
    /// The own flag, not the one inherited from the parents.
    bool IsActive() const override { return node() && node()->activeSelf(); }
    /// Logs "event none" for "NONE"; ignores every other name. An override that handles other
    /// names calls this one for the rest.
    void OnEventRaise(std::string_view gameEvent, EventParam /*param*/) override {
        if (gameEvent == EventName::NONE) engine::Log::Info("event none");
    }
};

}  // namespace Drovik
