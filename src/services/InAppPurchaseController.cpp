/*
 * Routes the store service's purchase results to a log line when the controller awakes, and
 * registers nothing if the services hub is absent.
 */
#include "services/InAppPurchaseController.h"

#include "services/ServicesController.h"

namespace Drovik {

void InAppPurchaseController::BehaviourAwake() {
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error("InAppPurchaseController: no services hub; purchases are not reported");
        return;
    }
    // The target is a static method, so the stored callback does not depend on this controller's
    // lifetime.
    services->IAP()->SetPurchaseCallback(&InAppPurchaseController::PurchaseProductResult);
}

void InAppPurchaseController::PurchaseProductResult(const std::string& productId, bool isSuccess, bool isRestore) {
    engine::Log::Warning("PurchaseProductResult " + productId + " , " + (isSuccess ? "True" : "False") + " , " +
                         (isRestore ? "True" : "False"));
}

}  // namespace Drovik
