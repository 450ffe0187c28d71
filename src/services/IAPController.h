#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "services/AnalyticEvent.h"
#include "features/reward/RewardType.h"
#include "services/IapPackages.h"
#include "services/StoreCatalogue.h"

namespace Drovik {

/// Sells the packs: "IAP_BUY_PACKAGES" asks the store for a pack behind the loading overlay,
/// "IAP_RESTORE_PURCHASE" restores; every successful report grants the pack, records it and
/// commits the save at once, before the store module confirms the purchase.
class IAPController : public FeatureController<IAPController>, public IEventAwake, public IEventStart {
public:
    static constexpr const char* CAPTAIN_PACK = "com.quillorn.captain.pack";
    static constexpr const char* VILLAIN_PACK = "com.quillorn.villain.pack";
    static constexpr const char* NO_ADS = "com.quillorn.no.ads";
    static constexpr const char* AUTO_REINFORCEMENTS = "com.quillorn.auto.rein";
    static constexpr const char* GEM_BUNDLE = "com.quillorn.gem.bundle";
    static constexpr const char* GEM_STACK = "com.quillorn.gem.satchel";
    static constexpr const char* GEM_PILE = "com.quillorn.gem.pile";
    static constexpr const char* GEM_POT = "com.quillorn.gem.box";
    static constexpr const char* GEM_BOX = "com.quillorn.gem.chest";
    static constexpr const char* GEM_WAREHOUSE = "com.quillorn.gem.warehouse";
    static constexpr const char* LEGENDARY_PACK = "com.quillorn.legendary.pack";
    static constexpr const char* MYTHIC_PACK = "com.quillorn.mythic.pack";
    static constexpr const char* LIMIT_PACK1 = "com.quillorn.limited.ship.pack.1";
    static constexpr const char* LIMIT_PACK2 = "com.quillorn.limited.ship.pack.2";
    static constexpr const char* LIMIT_PACK3 = "com.quillorn.limited.ship.pack.3";
    static constexpr const char* LIMIT_PACK4 = "com.quillorn.limited.ship.pack.4";
    static constexpr const char* AMMUNITION_SUPPLY = "com.quillorn.supply.pack";
    static constexpr const char* AMMUNITION_PREMIUM = "com.quillorn.ammunition.pack";

    /// The store's identifier of a pack; empty for `None` and values outside the packs.
    static std::string GetProductId(IapPackages packages);
    /// The store's default catalogue, read on first use.
    const StoreCatalogue& IapCatalog();

    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Registers the purchase callback and the records' check of restores with the store.
    void BehaviourAwake() override;
    void BehaviourStart() override {}

    void OnClickPurchaseProduct(const std::string& productId);
    void Restore();
    /// The store's report of a purchase, a failure or a restored product.
    void PurchaseCallback(const std::string& productId, bool isSuccess, bool isRestore);
    /// Grants the product (fresh steps only outside a restore), then raises "SAVE_DATA".
    void PurchaseProductSuccess(const std::string& productId, bool isRestore);
    /// Whether the player's records hold a one-time product as bought.
    bool IsOwnedInRecords(const std::string& productId) const;
    /// The purchase detail: "package", "transaction-id", "payload", "purchase-token",
    /// "currency-code". Holds the receipt: never push or log it as it is.
    AnalyticEvent::Params GetParamReceiptDetail(const std::string& productId);
    /// The detail as pushed: the receipt's "payload" and "purchase-token" as empty texts.
    AnalyticEvent::Params GetParamPushDetail(const std::string& productId);

    /// Gold-pack lists of an event the store once ran; kept, empty, for the scene data.
    std::vector<int32_t> ListEventGoldPack;
    std::vector<int32_t> ListEventGoldPackFirstTime;

    void UnlockCaptain() { BuyCaptainPack(false); }
    void UnlockVillain() { BuyVillainPack(false); }
    void EventAdjust(const std::string&) {}

private:
    /// A flagship unlocked; outside a restore its gems, crystals (to the special shop panel's
    /// counters or the root's), its claim popup (before or after the goods) and pack event.
    void BuyShipPack(int32_t ship, int64_t gems, int64_t crystals, const char* eventName, float price,
                     const char* productId, bool isRestore, bool toSpecialPanel, bool claimFirst);
    void BuyCaptainPack(bool isRestore);
    void BuyVillainPack(bool isRestore);
    void BuyNoAds(bool isRestore);
    void BuyAutoReinforcement(bool isRestore);
    void BuyGemPack(int index, bool isRestore);
    void BuyLegendPack();
    void BuyMythicPack();
    void BuyItemPack(int32_t gems, int32_t aircraft, int32_t gear, const char* eventName, float price);
    void BuyLimitPack(int index, bool isRestore);
    void BuyAmmunitionSupply();
    void BuyAmmunitionPremium(bool isRestore);
    void PushPackEvent(const char* eventName, float price, const std::string& productId);
    /// Through the UI root, flying to `transTo` (absent: the root's default counter).
    void Collect(RewardType type, int64_t amount, engine::Node* transTo = nullptr);
    /// The special shop panel's gem or gold counter; nullptr without the panel.
    engine::Node* SpecialCounter(bool isGem) const;
    void ShowClaimShip(int32_t ship) const;
    void UpdateShopSpecial() const;
    void UpdateWarship() const;
    void ShowLoading(bool isShow);

    std::shared_ptr<StoreCatalogue> m_IapCatalog;
};

}  // namespace Drovik
