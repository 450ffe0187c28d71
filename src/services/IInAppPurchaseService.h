#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/LocalizePriceInfo.h"
#include "services/sdk/IStoreSdk.h"

namespace Drovik {

/// The in-app purchase store behind the hub.
class IInAppPurchaseService {
public:
    using PurchaseCallback = std::function<void(const std::string& productId, bool isSuccess, bool isRestore)>;
    using ReceiveCallback = std::function<void(bool isRestore)>;
    /// Whether the player's own records hold a one-time product as bought.
    using OwnedInRecords = std::function<bool(const std::string& productId)>;
    virtual ~IInAppPurchaseService() = default;

    /// Configures and starts the store; `initializedCallback` runs once it is ready.
    virtual void ConnectInit(std::function<void()> initializedCallback) = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsProductPurchased(const std::string& productId) = 0;
    /// The game sells no subscription: false unless the product is an active one.
    virtual bool IsProductSubscriptionActive(const std::string&) { return false; }
    virtual bool IsProductCanFreeTrialSubscription(const std::string&) { return false; }
    /// The single result callback; a later call replaces the earlier one.
    virtual void SetPurchaseCallback(PurchaseCallback callback) = 0;
    /// The callback of one product's successful results.
    virtual void SetReceiveProductCallback(const std::string& productId, ReceiveCallback callback) = 0;
    virtual void PurchaseProduct(const std::string& productId) = 0;
    /// Brings back the one-time products the store holds and the player's records lack;
    /// `onRestoreDone` hears whether any came back.
    virtual void RestorePurchase(std::function<void(bool)> onRestoreDone) = 0;
    /// A restore asks this before it grants; without it every held product is granted.
    virtual void SetOwnedInRecords(OwnedInRecords) {}
    virtual std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string&, bool) { return std::nullopt; }
    /// The store's record of the product, or none.
    virtual std::optional<IStoreSdk::Product> GetProduct(const std::string&) { return std::nullopt; }
};

}  // namespace Drovik
