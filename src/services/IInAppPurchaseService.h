#pragma once
#include <functional>
#include <string>

namespace Drovik {

/// The in-app purchase store behind the hub.
class IInAppPurchaseService {
public:
    using PurchaseCallback = std::function<void(const std::string& productId, bool isSuccess, bool isRestore)>;
    using ReceiveCallback = std::function<void(bool isRestore)>;
    virtual ~IInAppPurchaseService() = default;

    /// Configures and starts the store; `initializedCallback` runs once it is ready.
    virtual void ConnectInit(std::function<void()> initializedCallback) = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsProductPurchased(const std::string& productId) = 0;
    /// The single result callback; a later call replaces the earlier one.
    virtual void SetPurchaseCallback(PurchaseCallback callback) = 0;
    /// The callback of one product's successful results.
    virtual void SetReceiveProductCallback(const std::string& productId, ReceiveCallback callback) = 0;
    virtual void PurchaseProduct(const std::string& productId) = 0;
};

}  // namespace Drovik
