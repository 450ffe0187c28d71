#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/IapType.h"

namespace Drovik {

/// The in-app purchase store's calls. Every answer comes on the main thread, through the
/// dispatcher. A delivered purchase stays pending, and is delivered again at the next start,
/// until it is confirmed.
class IStoreSdk {
public:
    /// A product as the store holds it for this account.
    struct Product {
        std::string id;
        IapType type = IapType::Consume;
        bool availableToPurchase = true;
        /// The receipt JSON ("Store", "TransactionID", "Payload"); empty without one. It holds the
        /// purchase token: never log it.
        std::string receipt;
        std::string transactionId;
        std::string isoCurrencyCode;
        double localizedPrice = 0;
        std::string localizedPriceString;
        bool hasReceipt() const { return !receipt.empty(); }
    };
    struct Listener {
        std::function<void()> onInitialized;
        std::function<void(const std::string& reason)> onInitializeFailed;
        /// A purchase to grant and confirm; `restored` when a restore brought it back.
        std::function<void(const Product& product, bool restored)> onProcessPurchase;
        std::function<void(const std::string& productId, const std::string& reason)> onPurchaseFailed;
        /// The payment awaits the player's action outside the game; it arrives later as a
        /// purchase to process.
        std::function<void(const std::string& productId)> onPurchaseDeferred;
    };

    virtual ~IStoreSdk() = default;
    /// Configures the store with the catalogue's products; the listener hears every report.
    virtual void Initialize(Listener listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// The products in the store's order; empty before initialisation.
    virtual std::vector<Product> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Completes the pending purchase of that transaction: a consumable's receipt goes.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Delivers every owned one-time product again as restored, then `done(true)`.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace Drovik
