#pragma once
#include <functional>
#include <memory>

#include "core/_BaseBehaviour.h"
#include "services/ServicesConfig.h"

namespace Drovik {

/// The first consent gate: when it is in the scene, the event controller waits for it before
/// anything wakes. `StartGetConsent` calls `onGetDone` once the player's consent is known.
class ConsentController : public _BaseBehaviour {
public:
    virtual void StartGetConsent(std::shared_ptr<ServicesConfig> config, std::function<void()> onGetDone);

protected:
    std::function<void()> m_OnGetDone;
};

}  // namespace Drovik
