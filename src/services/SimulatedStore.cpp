/*
 * Plays a purchase store against a list of transactions that go from deferred to pending to owned,
 * or vanish once a consumable is confirmed. A purchase request waits out its delay, adds a row,
 * saves the list and then delivers the product to the listener, whose confirmation finishes it.
 * Rows still pending at the next Initialize are delivered again, and a restore delivers the owned
 * ones. Initialize has to succeed before a purchase can. The object must be owned by a shared_ptr,
 * since delayed work holds a weak reference to it.
 */
#include "services/SimulatedStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "services/MainThreadDispatcher.h"

namespace Drovik {
namespace {

using Json = nlohmann::ordered_json;

// The numbers follow the order of State, which is private to the class and so arrives here as an
// int. Read turns the same words back into states, so a change to the enum's order or to a word
// has to be made in both places.
const char* StateText(int state) { return state == 0 ? "deferred" : state == 1 ? "pending" : "owned"; }

// Two decimals are kept, so 4.9 becomes "$4.90". snprintf cuts a text too long for the buffer
// instead of running past it.
std::string PriceText(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", price);
    return text;
}

}  // namespace

// A null catalogue is replaced by an empty one, so the other methods use m_Catalogue without a
// check. An empty folder leaves m_Path empty, which turns Read and Write into no-ops.
SimulatedStore::SimulatedStore(PlatformServicesConfig::Store config, std::shared_ptr<StoreCatalogue> catalogue,
                               std::string folder, bool isAndroid)
    : m_Config(std::move(config)),
      m_Catalogue(catalogue ? std::move(catalogue) : std::make_shared<StoreCatalogue>()),
      m_Path(folder.empty() ? std::string() : (std::filesystem::path(folder) / FILE).string()),
      m_IsAndroid(isAndroid) {
    // The saved account comes first, because the receipts below are compared with what it already
    // holds.
    Read();
    bool added = false;
    for (const std::string& id : m_Config.restoreReceipts) {
        const StoreCatalogueItem* item = m_Catalogue->Find(id);
        const Transaction* held = Latest(id);
        // Consumables and ids outside the catalogue are not restored. One already owned is
        // skipped, so neither a repeated id in the list nor a later start from the saved file adds
        // a second row.
        if (!item || item->type == IapType::Consume || (held && held->state == State::Owned)) continue;
        Add(id, State::Owned);
        added = true;
    }
    if (added) Write();
}

// The queued call holds a weak reference, so it does not keep the store alive. On an object no
// shared_ptr owns, weak_from_this is empty and the action would not run.
void SimulatedStore::Later(double delay, std::function<void(SimulatedStore&)> action) {
    std::weak_ptr<SimulatedStore> self = weak_from_this();
    MainThreadDispatcher::Current().EnqueueAfter(delay, [self, action = std::move(action)] {
        if (auto store = self.lock()) action(*store);
    });
}

void SimulatedStore::Initialize(Listener listener) {
    m_Listener = std::move(listener);
    Later(m_Config.initDelay, [](SimulatedStore& store) {
        // Read after the delay, so a change made through config() in the meantime still counts.
        if (store.m_Config.initFails) {
            if (store.m_Listener.onInitializeFailed) store.m_Listener.onInitializeFailed("PurchasingUnavailable");
            return;
        }
        // Set before the listener is called, so Products() already answers inside onInitialized.
        store.m_Initialized = true;
        // Payments that were waiting on the player completed while the game was closed.
        bool changed = false;
        for (Transaction& t : store.m_Transactions)
            if (t.state == State::Deferred) {
                t.state = State::Pending;
                changed = true;
            }
        if (changed) store.Write();
        if (store.m_Listener.onInitialized) store.m_Listener.onInitialized();
        // A copy, since the listener may confirm inside a delivery, and confirming a consumable
        // erases from m_Transactions. It is taken after onInitialized, so whatever that callback
        // confirmed is not delivered.
        const std::vector<Transaction> pending = store.m_Transactions;
        for (const Transaction& t : pending)
            if (t.state == State::Pending) store.Deliver(t, false);
    });
}

std::vector<IStoreSdk::Product> SimulatedStore::Products() const {
    std::vector<Product> products;
    if (!m_Initialized) return products;
    for (const StoreCatalogueItem& item : m_Catalogue->products) products.push_back(ToProduct(item));
    return products;
}

// The receipt is built anew on each call from the product's newest transaction.
IStoreSdk::Product SimulatedStore::ToProduct(const StoreCatalogueItem& item) const {
    Product product;
    product.id = item.id;
    product.type = item.type;
    product.isoCurrencyCode = "USD";
    product.localizedPrice = item.price;
    product.localizedPriceString = PriceText(item.price);
    const Transaction* t = Latest(item.id);
    // A deferred payment is not yet a purchase, so the product goes out without a transaction id
    // or receipt.
    if (!t || t->state == State::Deferred) return product;
    product.transactionId = t->id;
    // The JSON is nested as text: `inner` is a string inside the payload, and the payload a string
    // inside the receipt. A reader parses three times to reach purchaseToken.
    Json inner = Json::object();
    inner["orderId"] = t->id;
    inner["productId"] = item.id;
    inner["purchaseToken"] = t->token;
    Json payload = Json::object();
    payload["json"] = inner.dump();
    payload["signature"] = "simulated";
    Json receipt = Json::object();
    receipt["Store"] = m_IsAndroid ? "GooglePlay" : "AppleAppStore";
    receipt["TransactionID"] = t->id;
    receipt["Payload"] = payload.dump();
    product.receipt = receipt.dump();
    return product;
}

// Rows are appended, so walking backwards meets the newest first. The pointer leads into
// m_Transactions and holds until a row is added or erased.
const SimulatedStore::Transaction* SimulatedStore::Latest(const std::string& productId) const {
    for (auto it = m_Transactions.rbegin(); it != m_Transactions.rend(); ++it)
        if (it->productId == productId) return &*it;
    return nullptr;
}

// A consumable confirmed earlier is no longer found, and callers take the nullptr as nothing left
// to do.
SimulatedStore::Transaction* SimulatedStore::Find(const std::string& transactionId) {
    for (Transaction& t : m_Transactions)
        if (t.id == transactionId) return &t;
    return nullptr;
}

// Leaves saving to the caller, which can add several rows and write once. The reference returned
// may dangle after the next Add or an erase. The counter is saved with the rows, so after
// "GPA.sim-7" a later run that reads the file goes on with "GPA.sim-8".
SimulatedStore::Transaction& SimulatedStore::Add(const std::string& productId, State state) {
    Transaction t;
    t.id = "GPA.sim-" + std::to_string(m_NextTransaction++);
    t.productId = productId;
    t.state = state;
    t.token = NewToken();
    m_Transactions.push_back(std::move(t));
    return m_Transactions.back();
}

// Gives 32 hexadecimal digits. Write leaves tokens out, so Read makes new ones and a transaction's
// token differs from run to run.
std::string SimulatedStore::NewToken() {
    static constexpr char HEX[] = "0123456789abcdef";
    std::random_device device;
    std::string token;
    for (int i = 0; i < 32; ++i) token += HEX[device() % 16];
    return token;
}

void SimulatedStore::Deliver(const Transaction& transaction, bool restored) {
    const StoreCatalogueItem* item = m_Catalogue->Find(transaction.productId);
    // A transaction whose product has left the catalogue is not delivered, and its row stays as it
    // is.
    if (!item || !m_Listener.onProcessPurchase) return;
    Product product = ToProduct(*item);
    // A restore brings back the owned purchase, a redelivery the pending one.
    product.transactionId = transaction.id;
    m_Listener.onProcessPurchase(product, restored);
}

// The checks run after the delay, against the state at that moment. Of two quick requests for one
// product, the later to run finds the first one's row, if it is still unconfirmed, and fails with
// ExistingPurchasePending.
void SimulatedStore::InitiatePurchase(const std::string& productId) {
    Later(m_Config.purchaseDelay, [productId](SimulatedStore& store) {
        auto fail = [&](const char* reason) {
            if (store.m_Listener.onPurchaseFailed) store.m_Listener.onPurchaseFailed(productId, reason);
        };
        const StoreCatalogueItem* item = store.m_Catalogue->Find(productId);
        if (!store.m_Initialized || !item) return fail("ProductUnavailable");
        const Transaction* held = store.Latest(productId);
        if (held && held->state != State::Owned) return fail("ExistingPurchasePending");
        // Whatever is held here is owned, which bars a second purchase of a product that is not
        // consumable.
        if (held && item->type != IapType::Consume) return fail("DuplicateTransaction");
        // The answer is not used up: it applies to later purchases too, until config() changes it.
        const std::string& answer = store.m_Config.nextPurchase;
        if (answer == "cancel") return fail("UserCancelled");
        if (answer == "failure") return fail("PaymentDeclined");
        if (answer == "pending") {
            // Nothing is delivered yet. The row waits for CompleteDeferredPayments or the next
            // successful Initialize to make it pending.
            store.Add(productId, State::Deferred);
            store.Write();
            if (store.m_Listener.onPurchaseDeferred) store.m_Listener.onPurchaseDeferred(productId);
            return;
        }
        if (answer != "success")
            engine::Log::Warning("SimulatedStore: unknown purchase answer \"" + answer + "\"; the purchase succeeds");
        // Copied because the listener may confirm inside Deliver, which can erase the row. The
        // save comes before the delivery, so a run that ends between delivery and confirmation
        // finds the purchase pending at its next start.
        const Transaction t = store.Add(productId, State::Pending);
        store.Write();
        store.Deliver(t, false);
    });
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& transactionId) {
    Transaction* t = Find(transactionId);
    // An unknown, deferred or already owned transaction is ignored, so confirming twice changes
    // nothing.
    if (!t || t->state != State::Pending) return;
    const StoreCatalogueItem* item = m_Catalogue->Find(t->productId);
    // A product no longer in the catalogue is handled like a consumable: its row is erased rather
    // than kept as owned.
    if (item && item->type != IapType::Consume) {
        t->state = State::Owned;
    } else {
        // A used-up consumable leaves no receipt behind.
        std::erase_if(m_Transactions, [&](const Transaction& other) { return other.id == transactionId; });
    }
    Write();
}

// The owned purchases are delivered first, then `done` gets true, even when there was nothing to
// restore. The loop runs over a copy because the listener may change the list.
void SimulatedStore::RestoreTransactions(std::function<void(bool)> done) {
    Later(m_Config.purchaseDelay, [done = std::move(done)](SimulatedStore& store) {
        const std::vector<Transaction> owned = store.m_Transactions;
        for (const Transaction& t : owned)
            if (t.state == State::Owned) store.Deliver(t, true);
        if (done) done(true);
    });
}

void SimulatedStore::CompleteDeferredPayments() {
    for (Transaction& t : m_Transactions)
        if (t.state == State::Deferred) {
            t.state = State::Pending;
            // The id is kept rather than a pointer, which adding or erasing rows before the
            // dispatcher runs could leave dangling. A transaction gone by then is skipped.
            const std::string id = t.id;
            Later(0, [id](SimulatedStore& store) {
                if (Transaction* pending = store.Find(id)) store.Deliver(*pending, false);
            });
        }
    Write();
}

// With one deferred, two pending and one owned row the count is 2.
size_t SimulatedStore::PendingCount() const {
    size_t count = 0;
    for (const Transaction& t : m_Transactions) count += t.state == State::Pending;
    return count;
}

void SimulatedStore::Read() {
    if (m_Path.empty()) return;
    std::ifstream in(m_Path);
    // No file is the ordinary first start, so nothing is logged.
    if (!in) return;
    try {
        const Json state = Json::parse(in);
        m_NextTransaction = state.value("nextTransaction", int64_t{1});
        for (const Json& row : state.at("transactions")) {
            Transaction t;
            t.id = row.at("id").get<std::string>();
            t.productId = row.at("productId").get<std::string>();
            const std::string text = row.at("state").get<std::string>();
            // A word other than the first two reads as owned.
            t.state = text == "deferred" ? State::Deferred : text == "pending" ? State::Pending : State::Owned;
            t.token = NewToken();
            m_Transactions.push_back(std::move(t));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SimulatedStore: ") + FILE + " does not read (" + e.what() +
                           "); the account starts without purchases");
        // A bad row may follow good ones already added; clearing the list keeps a half-read
        // account from being used.
        m_Transactions.clear();
    }
}

// Called after a change to the list. A failure is logged and the transactions in memory stay as
// they are.
void SimulatedStore::Write() const {
    if (m_Path.empty()) return;
    Json state = Json::object();
    state["nextTransaction"] = m_NextTransaction;
    Json rows = Json::array();
    for (const Transaction& t : m_Transactions)
        rows.push_back({{"id", t.id}, {"productId", t.productId}, {"state", StateText(static_cast<int>(t.state))}});
    state["transactions"] = std::move(rows);
    // Replaced whole: a run killed mid-write leaves the old file.
    const std::string temporary = m_Path + ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << state.dump(2);
        if (!out) {
            engine::Log::Error(std::string("SimulatedStore: ") + FILE + " could not be written");
            return;
        }
    }
    std::error_code error;
    // The error_code overload reports a failure instead of throwing, and the log line is then the
    // sole sign of it.
    std::filesystem::rename(temporary, m_Path, error);
    if (error) engine::Log::Error(std::string("SimulatedStore: ") + FILE + " could not be replaced: " + error.message());
}

}  // namespace Drovik
