/*
 * Runs purchases and restores through the store library and reports each outcome as a product id
 * with a success and a restore flag. A request goes to the store, whose listener brings the
 * answer, and outcomes meet in IapProductResult, which saves the entitlement flag, then runs the
 * shared callback, then the product's own. ConnectInit has to come first: until the store is
 * ready, purchases and restores end at once as failures. The flag isPurchasing and the saved list
 * of granted transactions tell a requested purchase from a pending one and from a repeat.
 */
#include "services/IapUnityModule.h"

#include <algorithm>
#include <sstream>

#include "engine/Log.h"

namespace Drovik {

IapUnityModule::IapUnityModule(IapConfig config_, std::shared_ptr<_DrovikModules::IDataService> dataService_,
                               std::shared_ptr<IStoreSdk> store, std::string platform)
    : config(std::move(config_)), dataService(std::move(dataService_)), m_Store(std::move(store)),
      m_Platform(std::move(platform)) {}

void IapUnityModule::SetCallbackAnalytic(Analytic logIapOpen, Analytic logSuccess1, Analytic logSuccess2,
                                         Analytic logFail) {
    m_LogIapOpen = std::move(logIapOpen);
    m_LogSuccess1 = std::move(logSuccess1);
    m_LogSuccess2 = std::move(logSuccess2);
    m_LogFail = std::move(logFail);
}

// Calling an empty std::function throws, so analytics hooks that were not set are skipped here.
void IapUnityModule::SafeInvoke(const Analytic& action, const std::string& productId) {
    if (action) action(productId);
}

void IapUnityModule::ConnectInit(std::function<void()> initializedCallback_) {
    initializedCallback = std::move(initializedCallback_);
    if (!m_Store) {
        engine::Log::Error("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable\nno store");
        return;
    }
    IStoreSdk::Listener listener;
    // The listener's lambdas capture a bare this, so this object has to stay alive for as long as
    // the store can call them.
    listener.onInitialized = [this] {
        // Set before the callback, because GetProduct finds nothing until it is true and the
        // callback may ask for prices or start a purchase.
        m_IsInitialized = true;
        if (initializedCallback) initializedCallback();
    };
    listener.onInitializeFailed = [](const std::string& reason) {
        engine::Log::Error("OnInitializeFailed InitializationFailureReason:" + reason + "\n");
    };
    listener.onProcessPurchase = [this](const IStoreSdk::Product& product, bool restored) {
        OnProcessPurchase(product, restored);
    };
    listener.onPurchaseFailed = [this](const std::string& id, const std::string& reason) { OnPurchaseFailed(id, reason); };
    listener.onPurchaseDeferred = [this](const std::string& id) {
        // Ends the request as a failure does; the payment arrives later as a purchase.
        engine::Log::Warning("Purchase deferred: '" + id + "'");
        isPurchasing = false;
        IapProductResult(id, false, false);
    };
    m_Store->Initialize(std::move(listener));
}

bool IapUnityModule::IsProductPurchased(const std::string& productId) {
    return dataService && dataService->GetBool(productId, false);
}

void IapUnityModule::SetReceiveProductCallback(const std::string& productId, ReceiveCallback callback) {
    // An empty or all-whitespace id is ignored; a second callback for the same id replaces the
    // first.
    if (productId.find_first_not_of(" \t\r\n") == std::string::npos) return;
    receiveProductActions[productId] = std::move(callback);
}

void IapUnityModule::PurchaseProduct(const std::string& productId) {
    // Raised before the store is asked, so a delivery arriving during the call counts as this
    // purchase and not as a pending one.
    isPurchasing = true;
    SafeInvoke(m_LogIapOpen, productId);
    BuyProductID(productId);
}

void IapUnityModule::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
    } else {
        // With the test flag on, the store is asked for STATIC_TEST whatever the caller named,
        // while a failure found here is reported under the caller's own id.
        const std::string asked = config.isAndroidStaticTest ? std::string(STATIC_TEST) : productId;
        auto product = GetProduct(asked);
        if (product && product->availableToPurchase) {
            engine::Log::Info("Purchasing product asychronously: '" + product->id + "'");
            m_Store->InitiatePurchase(product->id);
            return;
        }
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    // Lowered before the report, so a callback that starts another purchase does not have its new
    // flag cleared afterwards.
    isPurchasing = false;
    IapProductResult(productId, false, false);
}

void IapUnityModule::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Info("OnPurchaseFailed: '" + productId + "', " + reason);
    SafeInvoke(m_LogFail, productId);
    isPurchasing = false;
    IapProductResult(productId, false, false);
}

void IapUnityModule::OnProcessPurchase(const IStoreSdk::Product& product, bool restored) {
    const std::string& id = product.id;
    const std::string& transaction = product.transactionId;
    // This hook runs for each delivery, repeats and restores included; the second success hook
    // runs only when a request is open.
    SafeInvoke(m_LogSuccess1, id);
    std::vector<std::string> granted = GrantedTransactions();
    if (std::find(granted.begin(), granted.end(), transaction) != granted.end()) {
        // Granted and saved by a run that ended before its confirmation.
        engine::Log::Info("already granted purchase : " + id);
        Confirm(transaction);
        return;
    }
    if (restored) {
        engine::Log::Info("restore purchase : " + id);
        // A refused restore, such as a consumable or a product the records already hold, is
        // reported as a failure but still confirmed.
        const bool grant = IsRestorable(product);
        if (grant) isHaveProductRestore = true;
        RestoreProductResult(id, grant);
        Confirm(transaction);
        return;
    }
    // Recorded before the grant, so the grant's save commits both together.
    granted.push_back(transaction);
    SetGrantedTransactions(granted);
    if (isPurchasing) {
        engine::Log::Info("success product purchase : " + id);
        SafeInvoke(m_LogSuccess2, id);
        PurchaseProductResult(id, true);
    } else {
        // A purchase an earlier run never granted (or a deferred payment now complete): granted
        // in full, as the purchase it is.
        engine::Log::Info("pending purchase delivered : " + id);
        IapProductResult(id, true, false);
    }
    Confirm(transaction);
}

void IapUnityModule::Confirm(const std::string& transactionId) {
    // The store is told first and the id leaves the list after; the other way round, a run ending
    // between the two would let a repeated delivery be granted again. A restored transaction is
    // not listed, so erase removes 0 entries and nothing is written.
    m_Store->ConfirmPendingPurchase(transactionId);
    std::vector<std::string> granted = GrantedTransactions();
    if (std::erase(granted, transactionId)) SetGrantedTransactions(granted);
}

void IapUnityModule::PurchaseProductResult(const std::string& productId, bool result) {
    isPurchasing = false;
    IapProductResult(productId, result, false);
}

void IapUnityModule::RestoreProductResult(const std::string& productId, bool result) {
    IapProductResult(productId, result, true);
}

void IapUnityModule::IapProductResult(const std::string& productId, bool isSuccess, bool isRestore) {
    engine::Log::Warning("IapProductResult " + productId + " " + (isSuccess ? "True" : "False") + " " +
                         (isRestore ? "True" : "False"));
    // Saved ahead of both callbacks, so with a data service IsProductPurchased already answers
    // true inside them. A failure leaves an earlier true flag alone.
    if (isSuccess && dataService) dataService->SetBool(productId, true);
    if (purchaseResultAction) purchaseResultAction(productId, isSuccess, isRestore);
    if (!isSuccess) return;
    auto it = receiveProductActions.find(productId);
    if (it == receiveProductActions.end() || !it->second) return;
    engine::Log::Warning("ReceiveProduct: " + productId);
    // Copied because the callback may register a replacement for its own product, which would
    // otherwise destroy the function while it runs.
    ReceiveCallback receive = it->second;
    receive(isRestore);
}

void IapUnityModule::RestorePurchase(std::function<void(bool)> onRestoreDone_) {
    onRestoreDone = std::move(onRestoreDone_);
    isHaveProductRestore = false;
    Restore();
}

bool IapUnityModule::IsRestorable(const IStoreSdk::Product& product) const {
    // Only consumables are ruled out by type, so a subscription with a receipt can pass.
    if (!product.hasReceipt() || product.type == IapType::Consume) return false;
    return !(m_OwnedInRecords && m_OwnedInRecords(product.id));
}

void IapUnityModule::Restore() {
    bool result = false;
    if (!IsInitialized()) {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
    } else if (m_Platform == "Android") {
        // Each product gets its own report. With three products of which one is restorable, two
        // report failure, one reports success, and the final answer is true.
        for (const IStoreSdk::Product& product : m_Store->Products()) {
            if (!IsRestorable(product)) {
                IapProductResult(product.id, false, true);
                continue;
            }
            IapProductResult(product.id, true, true);
            isHaveProductRestore = true;
        }
        result = isHaveProductRestore;
    } else if (m_Platform == "iOS" || m_Platform == "macOS") {
        engine::Log::Info("RestorePurchases started ...");
        m_Store->RestoreTransactions([this](bool) {
            // Every restored product came through process purchase before this answer.
            engine::Log::Info(std::string("RestorePurchases continuing: ") + (isHaveProductRestore ? "True" : "False") +
                              ". If no further messages, no purchases available to restore.");
            // The member is emptied before the call, so the callback runs once and may itself
            // start another restore.
            if (auto done = std::exchange(onRestoreDone, nullptr)) done(isHaveProductRestore);
        });
        return;
    } else {
        engine::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + m_Platform);
    }
    if (auto done = std::exchange(onRestoreDone, nullptr)) done(result);
}

std::optional<LocalizePriceInfo> IapUnityModule::GetLocalizePrice(const std::string& productId, bool isNewFormat) {
    auto product = GetProduct(productId);
    if (!product) return std::nullopt;
    return LocalizePriceInfo(product->localizedPrice, product->isoCurrencyCode, product->localizedPriceString,
                             isNewFormat);
}

std::optional<IStoreSdk::Product> IapUnityModule::GetProduct(const std::string& productId) {
    if (!IsInitialized() || !m_Store) return std::nullopt;
    for (IStoreSdk::Product& product : m_Store->Products())
        if (product.id == productId) return std::move(product);
    return std::nullopt;
}

// Reads one id per line, so "A\nB\n" gives A and B; a missing entry gives an empty list. Blank
// lines are dropped, so an empty transaction id never matches as already granted.
std::vector<std::string> IapUnityModule::GrantedTransactions() const {
    std::vector<std::string> ids;
    if (!dataService) return ids;
    std::istringstream lines(dataService->GetString(GRANTED_TRANSACTIONS_KEY, ""));
    for (std::string id; std::getline(lines, id);)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

// Rewrites the whole list, so an empty one stores empty text. A newline ends each id, so an id
// must not contain one.
void IapUnityModule::SetGrantedTransactions(const std::vector<std::string>& ids) {
    if (!dataService) return;
    std::string text;
    for (const std::string& id : ids) text += id + "\n";
    dataService->SetString(GRANTED_TRANSACTIONS_KEY, text);
}

}  // namespace Drovik
