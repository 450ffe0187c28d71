#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/PlatformServicesConfig.h"
#include "services/StoreCatalogue.h"
#include "services/sdk/IStoreSdk.h"

namespace Drovik {

/// Our platform's purchase store, simulated. It answers as data/platform-services.json sets
/// and keeps the account's transactions in simulated-store.json in the data folder (the
/// store's side, not the game's save), so a purchase left unconfirmed by a run that ended is
/// delivered again at the next start. Purchase tokens live in memory only.
class SimulatedStore : public IStoreSdk, public std::enable_shared_from_this<SimulatedStore> {
public:
    static constexpr const char* FILE = "simulated-store.json";

    /// `folder` empty: the transactions live as long as the object.
    SimulatedStore(PlatformServicesConfig::Store config, std::shared_ptr<StoreCatalogue> catalogue, std::string folder,
                   bool isAndroid);

    void Initialize(Listener listener) override;
    bool IsInitialized() const override { return m_Initialized; }
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    /// How the store answers from now on (the next purchase's answer, delays).
    PlatformServicesConfig::Store& config() { return m_Config; }
    /// The deferred payments complete now: each is delivered as a purchase to process.
    void CompleteDeferredPayments();
    /// Transactions delivered and not yet confirmed.
    size_t PendingCount() const;

private:
    enum class State { Deferred, Pending, Owned };
    struct Transaction {
        std::string id;
        std::string productId;
        State state = State::Pending;
        std::string token;  // in memory only
    };

    Product ToProduct(const StoreCatalogueItem& item) const;
    const Transaction* Latest(const std::string& productId) const;
    Transaction* Find(const std::string& transactionId);
    Transaction& Add(const std::string& productId, State state);
    void Deliver(const Transaction& transaction, bool restored);
    /// Runs `action` after `delay` through the dispatcher, unless the store is gone by then.
    void Later(double delay, std::function<void(SimulatedStore&)> action);
    void Read();
    void Write() const;
    static std::string NewToken();

    PlatformServicesConfig::Store m_Config;
    std::shared_ptr<StoreCatalogue> m_Catalogue;
    std::string m_Path;
    bool m_IsAndroid;
    Listener m_Listener;
    bool m_Initialized = false;
    // The account's transactions, oldest first; confirmed consumables are gone.
    std::vector<Transaction> m_Transactions;
    int64_t m_NextTransaction = 1;
};

}  // namespace Drovik
