#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/IDataService.h"
#include "services/IInAppPurchaseService.h"
#include "services/IapConfig.h"
#include "services/sdk/IStoreSdk.h"

namespace Drovik {

/// The purchase store over the store library. Every result leaves through one callback; a
/// delivered purchase is confirmed with the store only after that callback returned, since
/// the callback grants and saves. Until the confirmation the transaction is kept, with the
/// grant, in the secure store ("IAP_GRANTED_TRANSACTIONS"), so a delivery repeated after a run
/// ended between the save and the confirmation is confirmed without a second grant.
/// Receipts and tokens are never logged: only product identifiers and outcomes.
class IapUnityModule : public IInAppPurchaseService {
public:
    static constexpr const char* STATIC_TEST = "staticTest";
    static constexpr const char* GRANTED_TRANSACTIONS_KEY = "IAP_GRANTED_TRANSACTIONS";
    using Analytic = std::function<void(const std::string& productId)>;

    /// `platform` is "Android", "iOS" or another platform's name (restores differ by it).
    IapUnityModule(IapConfig config, std::shared_ptr<_DrovikModules::IDataService> dataService,
                   std::shared_ptr<IStoreSdk> store, std::string platform);

    void SetCallbackAnalytic(Analytic logIapOpen, Analytic logSuccess1, Analytic logSuccess2, Analytic logFail);

    void ConnectInit(std::function<void()> initializedCallback) override;
    bool IsInitialized() override { return m_IsInitialized; }
    /// The entitlement cache of this install; restores do not trust it.
    bool IsProductPurchased(const std::string& productId) override;
    void SetPurchaseCallback(PurchaseCallback callback) override { purchaseResultAction = std::move(callback); }
    void SetReceiveProductCallback(const std::string& productId, ReceiveCallback callback) override;
    void PurchaseProduct(const std::string& productId) override;
    void RestorePurchase(std::function<void(bool)> onRestoreDone) override;
    void SetOwnedInRecords(OwnedInRecords ownedInRecords) override { m_OwnedInRecords = std::move(ownedInRecords); }
    std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productId, bool isNewFormat) override;
    std::optional<IStoreSdk::Product> GetProduct(const std::string& productId) override;

private:
    void BuyProductID(const std::string& productId);
    void OnProcessPurchase(const IStoreSdk::Product& product, bool restored);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void PurchaseProductResult(const std::string& productId, bool result);
    void RestoreProductResult(const std::string& productId, bool result);
    void IapProductResult(const std::string& productId, bool isSuccess, bool isRestore);
    void Restore();
    /// Whether a restore may grant the product: a one-time product the records lack.
    bool IsRestorable(const IStoreSdk::Product& product) const;
    void Confirm(const std::string& transactionId);
    std::vector<std::string> GrantedTransactions() const;
    void SetGrantedTransactions(const std::vector<std::string>& ids);
    static void SafeInvoke(const Analytic& action, const std::string& productId);

    IapConfig config;
    std::shared_ptr<_DrovikModules::IDataService> dataService;
    std::shared_ptr<IStoreSdk> m_Store;
    std::string m_Platform;
    PurchaseCallback purchaseResultAction;
    std::unordered_map<std::string, ReceiveCallback> receiveProductActions;
    OwnedInRecords m_OwnedInRecords;
    // True from a purchase request until its result: reports without one are older purchases.
    bool isPurchasing = false;
    bool isHaveProductRestore = false;
    bool m_IsInitialized = false;
    std::function<void(bool)> onRestoreDone;
    std::function<void()> initializedCallback;
    Analytic m_LogIapOpen, m_LogSuccess1, m_LogSuccess2, m_LogFail;
};

}  // namespace Drovik
