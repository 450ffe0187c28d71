/*
 * Carries a pack from a buy event to granted goods. The event's pack number becomes a product id
 * for the store, whose answer returns through the callback registered in BehaviourAwake;
 * PurchaseProductSuccess then picks the routine for that id. The routines credit goods through
 * Collect, set the bought flags in the player and battle data, and report through PushPackEvent. A
 * restored product takes the same path with isRestore set, which holds back parts of the grant.
 * IsOwnedInRecords reads the same flags back, so a new one-time pack has to be handled in both
 * places.
 */
#include "services/IAPController.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/EventController.h"
#include "core/IGameScreens.h"
#include "core/BigInteger.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/blessing/BlessingType.h"
#include "features/equipment/GearConfig.h"
#include "modes/AmmunitionItem.h"
#include "modes/Game.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "services/IInAppPurchaseService.h"
#include "services/ServicesController.h"
#include "services/events/IAPBuyPackages.h"
#include "state/BattleSaveData.h"
#include "state/BlessingActiveData.h"
#include "state/DataConfig.h"
#include "state/DataController.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "ui/ScreenShopTest.h"
#include "ui/UIGroup.h"
#endif

namespace Drovik {
namespace {

// A gem pack's row: the store id, the gems credited, and the name and price sent with its
// analytics event.
struct GemPack {
    const char* id;
    int64_t gems;
    const char* eventName;
    float price;
};
// Match rows by the id's text, not the constant's name: GEM_POT holds the id ending in "gem.box"
// and pairs with "iap_gem_box", while GEM_BOX is the chest.
constexpr std::array<GemPack, 6> GEM_PACKS{{
    {IAPController::GEM_BUNDLE, 6000, "iap_gem_bundle", 1.99f},
    {IAPController::GEM_STACK, 18000, "iap_gem_satchel", 2.99f},
    {IAPController::GEM_PILE, 42000, "iap_gem_pile", 4.99f},
    {IAPController::GEM_POT, 96000, "iap_gem_box", 11.99f},
    {IAPController::GEM_BOX, 270000, "iap_gem_chest", 27.99f},
    {IAPController::GEM_WAREHOUSE, 600000, "iap_gem_warehouse", 49.99f},
}};
// Position is the limited pack's index throughout: index 2 means LIMIT_PACK3, ship 16, the event
// ending in "pack_3" and isBoughtLimitPack3. Reordering one list alone would grant or record the
// wrong pack.
constexpr std::array<const char*, 4> LIMIT_PACKS{IAPController::LIMIT_PACK1, IAPController::LIMIT_PACK2,
                                                 IAPController::LIMIT_PACK3, IAPController::LIMIT_PACK4};
constexpr std::array<int32_t, 4> LIMIT_PACK_SHIPS{14, 15, 16, 17};

// The premium-ammunition offer's default choice, until the offer picks another.
constexpr AmmunitionType PREMIUM_AMMUNITION_TYPE = AmmunitionType::FireBolt;

}  // namespace

// The enum's numeric value is the position in IDS, so the list must follow the order of
// IapPackages: 5 gives GEM_BUNDLE and 18 gives AMMUNITION_PREMIUM.
std::string IAPController::GetProductId(IapPackages packages) {
    static constexpr std::array<const char*, 19> IDS{
        "",          CAPTAIN_PACK, VILLAIN_PACK, NO_ADS,         AUTO_REINFORCEMENTS, GEM_BUNDLE, GEM_STACK,
        GEM_PILE,    GEM_POT,      GEM_BOX,      GEM_WAREHOUSE,  LEGENDARY_PACK,      MYTHIC_PACK, LIMIT_PACK1,
        LIMIT_PACK2, LIMIT_PACK3,  LIMIT_PACK4,  AMMUNITION_SUPPLY, AMMUNITION_PREMIUM};
    const auto value = static_cast<int32_t>(packages);
    // The lower bound is tested before the cast to size_t, where a negative value would become a
    // huge index. With 19 entries, 19 already falls outside and gives an empty text.
    return value >= 1 && value < static_cast<int32_t>(IDS.size()) ? IDS[static_cast<size_t>(value)] : "";
}

const StoreCatalogue& IAPController::IapCatalog() {
    if (!m_IapCatalog) m_IapCatalog = StoreCatalogue::Load();
    return *m_IapCatalog;
}

// The pack travels as an integer in p0 and is cast back to the enum here; events not handled here
// go on to the base class.
void IAPController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::IAP_BUY_PACKAGES)
        OnClickPurchaseProduct(GetProductId(static_cast<IapPackages>(param.p0.GetInt())));
    else if (gameEvent == EventName::IAP_RESTORE_PURCHASE)
        Restore();
    else
        FeatureController::OnEventRaise(gameEvent, param);
}

// Has to run before the first purchase or restore, since it connects the store's reports to
// PurchaseCallback.
void IAPController::BehaviourAwake() {
    ServicesController* services = Services();
    if (!services) return;
    // The callbacks capture this handle instead of a bare `this` and test it on each call, so a
    // report that finds no controller is dropped.
    engine::Ref<IAPController> self(this);
    auto store = services->IAP();
    store->SetPurchaseCallback([self](const std::string& productId, bool isSuccess, bool isRestore) {
        if (IAPController* controller = self.get()) controller->PurchaseCallback(productId, isSuccess, isRestore);
    });
    // With no controller left to ask, the answer is false, the same as for a product that is not
    // recorded.
    store->SetOwnedInRecords([self](const std::string& productId) {
        IAPController* controller = self.get();
        return controller && controller->IsOwnedInRecords(productId);
    });
#if defined(TIDEWAR_DEV_TOOLS)
    if (UIGroup* ui = UI())
        if (ScreenShopTest* shop = ui->ScreenShopTest()) shop->SetCallbackIAP();
#endif
}

void IAPController::ShowLoading(bool isShow) { Screens()->ShowLoading(isShow); }

void IAPController::OnClickPurchaseProduct(const std::string& productId) {
    // The overlay raised here is lowered at the top of PurchaseCallback, for success and failure
    // alike.
    ShowLoading(true);
    if (ServicesController* services = Services()) services->IAP()->PurchaseProduct(productId);
}

void IAPController::Restore() {
    ServicesController* services = Services();
    if (!services) return;
    engine::Ref<IAPController> self(this);
    // This callback only refreshes the ship and shop views, whatever the result; the goods of a
    // restored product are granted through PurchaseCallback.
    services->IAP()->RestorePurchase([self](bool result) {
        engine::Log::Info(std::string("Restore Result: ") + (result ? "True" : "False"));
        if (IAPController* controller = self.get()) {
            controller->UpdateWarship();
            controller->UpdateShopSpecial();
        }
    });
}

engine::Node* IAPController::SpecialCounter(bool isGem) const { return Screens()->ShopSpecialCounter(isGem); }

void IAPController::ShowClaimShip(int32_t ship) const { Screens()->ShowClaimShip(ship); }

void IAPController::UpdateShopSpecial() const { Screens()->RefreshShopSpecial(); }

void IAPController::UpdateWarship() const { Screens()->RefreshWarships(); }

// Grants first, then reports, then saves. A failed purchase only lowers the overlay and writes the
// log line.
void IAPController::PurchaseCallback(const std::string& productId, bool isSuccess, bool isRestore) {
    ShowLoading(false);
    engine::Log::Info("Purchase " + productId + ": " + (isSuccess ? "True" : "False"));
    if (!isSuccess) return;
    PurchaseProductSuccess(productId, isRestore);
    ServicesController* services = Services();
    if (services) services->PushEvent(IAPBuyPackages(productId, isRestore));
    // Set after PurchaseProductSuccess has raised "SAVE_DATA", so the save at the end of this
    // method is the one that is sure to include it. IAPSuggestController reads this flag to choose
    // its popup.
    PlayerData()->isPaidUser = true;
    if (services) {
        // The value pushed is the catalogue's price tier, or 0 when the catalogue lacks the
        // product; the pack events use the prices written in this file instead.
        const StoreCatalogueItem* item = IapCatalog().Find(productId);
        services->PushEvent("in_app_purchase", item ? static_cast<float>(item->priceTier) : 0.0f,
                            GetParamPushDetail(productId));
    }
    Game()->isCanBoughtFirstPurchase = true;
    Screens()->OfferFirstPurchase();
    // Committed now: the store confirms the purchase as soon as this returns.
    if (DataController* data = Controllers::Get<DataController>()) data->SaveData();
    else if (services) services->SaveData();
}

// Products without a bought flag, namely the gem packs, the legendary and mythic packs and the
// ammunition supply, fall through to false. Auto reinforcement is recorded in the battle data, not
// the player data.
bool IAPController::IsOwnedInRecords(const std::string& productId) const {
    auto player = PlayerData();
    if (productId == CAPTAIN_PACK) return player->isBoughtCaptainPack;
    if (productId == VILLAIN_PACK) return player->isBoughtVillainPack;
    if (productId == NO_ADS) return player->isBoughtNoAds;
    if (productId == AUTO_REINFORCEMENTS) return BattleData()->isAutoReinforcement;
    if (productId == AMMUNITION_PREMIUM) return player->isBoughtPremiumAmmunition;
    const bool limits[] = {player->isBoughtLimitPack1, player->isBoughtLimitPack2, player->isBoughtLimitPack3,
                           player->isBoughtLimitPack4};
    for (size_t i = 0; i < LIMIT_PACKS.size(); ++i)
        if (productId == LIMIT_PACKS[i]) return limits[i];
    return false;
}

// The ids differ from one another, so one call grants at most one pack. An unknown id grants
// nothing but still raises the save event.
void IAPController::PurchaseProductSuccess(const std::string& productId, bool isRestore) {
    if (productId == CAPTAIN_PACK) BuyCaptainPack(isRestore);
    else if (productId == VILLAIN_PACK) BuyVillainPack(isRestore);
    else if (productId == NO_ADS) BuyNoAds(isRestore);
    else if (productId == AUTO_REINFORCEMENTS) BuyAutoReinforcement(isRestore);
    else if (productId == LEGENDARY_PACK) BuyLegendPack();
    else if (productId == MYTHIC_PACK) BuyMythicPack();
    else if (productId == AMMUNITION_SUPPLY) BuyAmmunitionSupply();
    else if (productId == AMMUNITION_PREMIUM) BuyAmmunitionPremium(isRestore);
    // The position found here is handed on as the pack's index, which BuyGemPack uses to read the
    // same row again.
    for (size_t i = 0; i < GEM_PACKS.size(); ++i)
        if (productId == GEM_PACKS[i].id) BuyGemPack(static_cast<int>(i), isRestore);
    for (size_t i = 0; i < LIMIT_PACKS.size(); ++i)
        if (productId == LIMIT_PACKS[i]) BuyLimitPack(static_cast<int>(i), isRestore);
    EventController::RaiseEvent(EventName::SAVE_DATA);
}

// Unwraps three layers of JSON held as text: the receipt's "Payload" is a string that parses to an
// object, whose "json" string parses to the object holding "purchaseToken". A break in the inner
// layers leaves the token empty but keeps the payload. The five keys are filled in even when the
// store has no such product.
AnalyticEvent::Params IAPController::GetParamReceiptDetail(const std::string& productId) {
    using Json = nlohmann::json;
    AnalyticEvent::Params detail;
    detail["package"] = productId;
    std::optional<IStoreSdk::Product> product;
    if (ServicesController* services = Services()) product = services->IAP()->GetProduct(productId);
    std::string payload, token;
    if (product) {
        // The false argument turns parse exceptions off, so malformed text yields a discarded
        // value that the checks below reject.
        const Json receipt = Json::parse(product->receipt, nullptr, false);
        if (!product->hasReceipt() || receipt.is_discarded() || !receipt.is_object() || !receipt.contains("Payload")) {
            engine::Log::Error("IAP receipt wrapper is missing: " + productId);
        } else {
            payload = receipt["Payload"].is_string() ? receipt["Payload"].get<std::string>() : std::string();
            const Json decoded = Json::parse(payload, nullptr, false);
            if (decoded.is_object() && decoded.contains("json") && decoded["json"].is_string()) {
                const Json inner = Json::parse(decoded["json"].get<std::string>(), nullptr, false);
                if (inner.is_object() && inner.contains("purchaseToken") && inner["purchaseToken"].is_string())
                    token = inner["purchaseToken"].get<std::string>();
            }
        }
    }
    detail["transaction-id"] = product ? product->transactionId : std::string();
    detail["payload"] = payload;
    detail["purchase-token"] = token;
    detail["currency-code"] = product ? product->isoCurrencyCode : std::string();
    return detail;
}

// The two receipt fields are overwritten, not erased, so the pushed event keeps the same five
// keys, with the transaction id and currency intact.
AnalyticEvent::Params IAPController::GetParamPushDetail(const std::string& productId) {
    AnalyticEvent::Params detail = GetParamReceiptDetail(productId);
    detail["payload"] = std::string();
    detail["purchase-token"] = std::string();
    return detail;
}

void IAPController::PushPackEvent(const char* eventName, float price, const std::string& productId) {
    if (ServicesController* services = Services()) services->PushEvent(eventName, price, GetParamPushDetail(productId));
}

// RewardCollect returning true means the screen layer has taken the reward over; crediting it here
// as well would pay it twice. Only a false result reaches the direct credit below.
void IAPController::Collect(RewardType type, int64_t amount, engine::Node* transTo) {
    if (Screens()->RewardCollect(type, BigInteger(amount), transform().position(), transTo)) return;
    // Without the UI root the goods are still the player's.
    switch (type) {
        case RewardType::Gem: PlayerData()->AddGem(BigInteger(amount)); break;
        case RewardType::Crystal: BattleData()->AddCrystal(BigInteger(amount)); break;
        // Spheres go to AddGem of the tap data, a different balance from the player's gems above.
        case RewardType::Sphere: TapData()->AddGem(BigInteger(amount)); break;
        // The amount is narrowed to 32 bits here; the bullet grants in this file are 1000 each.
        case RewardType::Bullet: TapData()->AddBullet(static_cast<int32_t>(amount)); break;
        // Other reward types are dropped without notice, so a pack that grants a new type needs
        // its own case.
        default: break;
    }
}

void IAPController::BuyShipPack(int32_t ship, int64_t gems, int64_t crystals, const char* eventName, float price,
                                const char* productId, bool isRestore, bool toSpecialPanel, bool claimFirst) {
    // Unlocking comes before the restore check: a restore gives back the ship, but no gems,
    // crystals, popup or pack event.
    BattleData()->UnlockShip(ship, 1);
    if (isRestore) return;
    if (claimFirst) ShowClaimShip(ship);
    Collect(RewardType::Gem, gems, toSpecialPanel ? SpecialCounter(true) : nullptr);
    Collect(RewardType::Crystal, crystals, toSpecialPanel ? SpecialCounter(false) : nullptr);
    if (!claimFirst) ShowClaimShip(ship);
    PushPackEvent(eventName, price, productId);
}

void IAPController::BuyCaptainPack(bool isRestore) {
    BuyShipPack(5, 3000, 100, "iap_captain_pack", 4.99f, CAPTAIN_PACK, isRestore, false, false);
    // Set for restores too, and before the refreshes below, so a view that reads the flag finds
    // the pack bought.
    PlayerData()->isBoughtCaptainPack = true;
    Screens()->CaptainPackBought();
    UpdateWarship();
    UpdateShopSpecial();
}

void IAPController::BuyVillainPack(bool isRestore) {
    BuyShipPack(6, 20000, 150, "iap_villain_pack", 12.99f, VILLAIN_PACK, isRestore, false, false);
    PlayerData()->isBoughtVillainPack = true;
    UpdateShopSpecial();
    Screens()->HideVillainPack();
}

// A restore brings back the ad-free state but not the 20000 gems.
void IAPController::BuyNoAds(bool isRestore) {
    PlayerData()->isBoughtNoAds = true;
    PlayerData()->isNoAds = true;
    if (ServicesController* services = Services()) services->ActiveNoAds(true);
    if (!isRestore) {
        Collect(RewardType::Gem, 20000);
        PushPackEvent("iap_no_ads", 9.99f, NO_ADS);
    }
    UpdateShopSpecial();
}

void IAPController::BuyAutoReinforcement(bool isRestore) {
    auto battle = BattleData();
    for (BlessingType type : {BlessingType::MilitaryFunding, BlessingType::PremiumAmmo, BlessingType::FastReload}) {
        // A blessing without an active entry skips the activation but is still raised by
        // UpBlessing. This loop runs on restores as well.
        if (auto active = battle->GetActiveBlessingActiveData(type)) active->isActive = true;
        battle->UpBlessing(type);
        EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    }
    if (!isRestore) {
        Collect(RewardType::Gem, 10000);
        PushPackEvent("iap_auto_reinforcements", 2.99f, AUTO_REINFORCEMENTS);
    }
    // Written last, so the flag keeps its earlier value while the loop raises its stat events.
    battle->isAutoReinforcement = true;
    UpdateShopSpecial();
}

// The gems are credited whatever isRestore says; the flag only holds back the pack event.
void IAPController::BuyGemPack(int index, bool isRestore) {
    const GemPack& pack = GEM_PACKS[static_cast<size_t>(index)];
    Collect(RewardType::Gem, pack.gems, Screens()->ShopCurrencyGemCounter());
    if (!isRestore) PushPackEvent(pack.eventName, pack.price, pack.id);
}

void IAPController::BuyLegendPack() { BuyItemPack(10000, 26, 22, "iap_x29_legendary_pack", 2.99f); }

void IAPController::BuyMythicPack() { BuyItemPack(20000, 33, 27, "iap_nighthawk_mythic_pack", 4.99f); }

// Shared body of the legendary and mythic packs. The one gear number selects both a weapon and an
// armour: the legendary pack grants weapon 22 and armour 22 beside aircraft 26.
void IAPController::BuyItemPack(int32_t gems, int32_t aircraft, int32_t gear, const char* eventName, float price) {
    Collect(RewardType::Gem, gems, SpecialCounter(true));
    auto battle = BattleData();
    // The first adds an item not yet owned; the second its shards.
    battle->AddAircraftItem(aircraft, 1);
    battle->AddAircraftItem(aircraft, 99);
    battle->AddWeaponItem(gear, 1);
    battle->AddWeaponItem(gear, 99);
    battle->AddArmorItem(gear, 1);
    battle->AddArmorItem(gear, 99);
    UpdateShopSpecial();
    // The product id is derived from the aircraft number: 26 means legendary, anything else
    // mythic. A third pack using this method would need its id passed in.
    PushPackEvent(eventName, price, aircraft == 26 ? LEGENDARY_PACK : MYTHIC_PACK);
    auto config = Config();
    auto data = config ? config->dataConfig : nullptr;
    engine::Node* root = Screens()->UiRoot();
    // A missing config gives an empty sprite name, and the three events are still raised.
    const std::string sprites[] = {
        data && data->aircraftConfig ? data->aircraftConfig->GetAircraftSprite(aircraft) : std::string(),
        data && data->gearConfig ? data->gearConfig->GetWeaponSpr(gear) : std::string(),
        data && data->gearConfig ? data->gearConfig->GetArmorSpr(gear) : std::string()};
    // The items are already in the battle data at this point; these events carry only a sprite and
    // positions.
    for (const std::string& sprite : sprites)
        EventController::RaiseEvent(EventName::CUSTOM_REWARD_COLLECT,
                                    EventParam(this, 10, transform().position(), root, sprite));
}

void IAPController::BuyLimitPack(int index, bool isRestore) {
    static constexpr std::array<const char*, 4> EVENTS{"iap_limited_ship_pack_1", "iap_limited_ship_pack_2",
                                                       "iap_limited_ship_pack_3", "iap_limited_ship_pack_4"};
    const auto i = static_cast<size_t>(index);
    // Only the first limited pack shows its claim popup before the gems and crystals; index 0
    // gives ship 14 and the popup first, index 1 ship 15 and the popup last.
    BuyShipPack(LIMIT_PACK_SHIPS[i], 30000, 200, EVENTS[i], 14.99f, LIMIT_PACKS[i], isRestore, true, i == 0);
    auto player = PlayerData();
    // Pointers, because a plain bool array as in IsOwnedInRecords would set a copy and leave the
    // record unchanged.
    bool* flags[] = {&player->isBoughtLimitPack1, &player->isBoughtLimitPack2, &player->isBoughtLimitPack3,
                     &player->isBoughtLimitPack4};
    *flags[i] = true;
    UpdateShopSpecial();
}

// Sets no bought flag, so the pack can be granted again and again. Bullets and spheres both head
// for the panel's second counter.
void IAPController::BuyAmmunitionSupply() {
    Collect(RewardType::Gem, 10000, SpecialCounter(true));
    Collect(RewardType::Bullet, 1000, SpecialCounter(false));
    Collect(RewardType::Sphere, 500, SpecialCounter(false));
    PushPackEvent("iap_ammunition_supply_pack", 7.99f, AMMUNITION_SUPPLY);
}

void IAPController::BuyAmmunitionPremium(bool isRestore) {
    Collect(RewardType::Gem, 20000, SpecialCounter(true));
    Collect(RewardType::Bullet, 1000, SpecialCounter(false));
    auto item = std::make_shared<AmmunitionItem>();
    item->type = PREMIUM_AMMUNITION_TYPE;
    item->grade = Grade::Mythic;
    item->level = 1;
    auto config = Config();
    // The grade must be set before this line, as it decides how many random stats are rolled.
    // Without the config the item is still added, with no stats rolled here.
    if (config && config->tapDamgeConfig) item->GetRandomStat(config->tapDamgeConfig->GetSubStatCount(item->grade));
    TapData()->AddAmmunition(item);
    PlayerData()->isBoughtPremiumAmmunition = true;
    UpdateShopSpecial();
    if (!isRestore) PushPackEvent("iap_premium_ammunition_pack", 14.99f, AMMUNITION_PREMIUM);
}

}  // namespace Drovik
