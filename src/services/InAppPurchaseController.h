#pragma once
#include <string>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"

namespace Drovik {

/// The store's test harness: it takes the store's purchase reports and only logs them, so it
/// belongs in a test shop's scene, never beside `IAPController`, whose callback it replaces.
class InAppPurchaseController : public FeatureController<InAppPurchaseController>,
                                public IEventAwake,
                                public IEventStart {
public:
    /// Registers `PurchaseProductResult` as the store service's purchase callback.
    void BehaviourAwake() override;
    void BehaviourStart() override {}
    /// Logs the warning "PurchaseProductResult {0} , {1} , {2}".
    static void PurchaseProductResult(const std::string& productId, bool isSuccess, bool isRestore);
};

}  // namespace Drovik
