#pragma once
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"

namespace Drovik {

/// The restore flow's controller: registered, and otherwise idle; restores run through
/// `IAPController`.
class RestorePurchaseController : public FeatureController<RestorePurchaseController>,
                                  public IEventAwake,
                                  public IEventStart {
public:
    /// "NONE" and every other name: nothing.
    void OnEventRaise(std::string_view, EventParam) override {}
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
};

}  // namespace Drovik
