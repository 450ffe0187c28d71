#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "core/IDataService.h"
#include "services/IInAppPurchaseService.h"

namespace Drovik {

/// The placeholder store: never connects, and every purchase of a product with a receive
/// callback succeeds at once. Entitlements are flags in the given store, keyed by product id.
class InAppPurchaseMock : public IInAppPurchaseService {
public:
    explicit InAppPurchaseMock(std::shared_ptr<_DrovikModules::IDataService> dataService)
        : m_DataService(std::move(dataService)) {}

    /// Never calls back.
    void ConnectInit(std::function<void()>) override {}
    bool IsInitialized() override { return false; }
    bool IsProductPurchased(const std::string& productId) override;
    void SetPurchaseCallback(PurchaseCallback callback) override { m_PurchaseResultAction = std::move(callback); }
    void SetReceiveProductCallback(const std::string& productId, ReceiveCallback callback) override;
    void PurchaseProduct(const std::string& productId) override { IapProductResult(productId, true, false); }
    void RestorePurchase(std::function<void(bool)> onRestoreDone) override {
        if (onRestoreDone) onRestoreDone(true);
    }

private:
    /// Nothing at all for a product without a receive callback.
    void IapProductResult(const std::string& productId, bool isSuccess, bool isRestore);

    std::shared_ptr<_DrovikModules::IDataService> m_DataService;
    PurchaseCallback m_PurchaseResultAction;
    std::unordered_map<std::string, ReceiveCallback> m_RecieveProductActions;
};

}  // namespace Drovik
