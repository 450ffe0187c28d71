/*
 * Runs the purchase flow of the game against a simulated store, from the buy event to gems, flags,
 * popups, analytics and saved files. Each test builds a run over a temporary folder, raises a buy
 * or restore event, steps a few frames so the store can answer, then reads the results. A second
 * run over the same folder acts as the next start of the game, which is how the tests show that an
 * unconfirmed purchase is delivered again but granted once. Player data and pooled screens are
 * reached through static accessors, so results belong to the current game and not to one run
 * object.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Application.h"
#include "engine/SqlitePrefs.h"
#include "modes/Game.h"
#include "services/IAPController.h"
#include "services/IapUnityModule.h"
#include "services/LocalizePriceInfo.h"
#include "services/ServiceData.h"
#include "services/SimulatedStore.h"
#include "state/BattleSaveData.h"
#include "state/ItemSaveData.h"
#include "state/PlayerSecret.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameScene.h"
#include "support/TempFolder.h"
#include "services/IAPSuggestController.h"
#include "state/DateTimeSaveData.h"
#include "ui/ScreenInGame.h"
#include "ui/kit/KitButton.h"
#include "ui/ScreenPanelShopCurrency.h"
#include "ui/ScreenPanelShopSpecial.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupClaimBuildShip.h"
#include "ui/popups/PopupFirstPurchase.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupVillainPack.h"

using namespace Drovik;

namespace {

// A start of the game over a data folder: the hub, the purchase controller, the UI root with
// its overlay, the battle HUD's captain offer, the pack popups, the claim popup and the shop
// panels' counters. The store answers at the next pumps.
struct PurchaseRun {
    engine::World world;
    scenetest::GameScene scene;
    // These pointers are borrowed. The scene's nodes carry the components, and the pointers are
    // filled in while the scene is built.
    IAPController* iap = nullptr;
    UIGroup* ui = nullptr;
    ScreenInGame* hud = nullptr;
    PopupCaptainPack* captainPopup = nullptr;
    PopupVillainPack* villainPopup = nullptr;
    PopupFirstPurchase* firstPurchase = nullptr;
    PopupClaimBuildShip* claim = nullptr;
    ScreenPanelShopSpecial* special = nullptr;
    ScreenPanelShopCurrency* currency = nullptr;
    std::shared_ptr<AnalyticsRecorder> recorder = std::make_shared<AnalyticsRecorder>();
    std::vector<std::string> logs;

    // Taking the store settings by value lets the constructor zero the delays without touching the
    // caller's copy, which some tests pass to several starts in a row.
    explicit PurchaseRun(const std::string& folder, PlatformServicesConfig::Store store = {},
                         const std::string& platform = "Android") {
        world.logSinks().SetStderr(false);
        // The sink keeps a pointer to this object, so a run has to stay where it was built and
        // cannot be moved.
        world.logSinks().Subscribe([this](const std::string& text, const std::string&, engine::LogKind) {
            logs.push_back(text);
        });
        // The data folder and the preferences are set before the scene loads, so everything the
        // scene creates works on this run's data.
        world.application().persistentDataPath = folder;
        world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder));
        store.initDelay = 0;
        store.purchaseDelay = 0;
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            PlatformServicesConfig config;
            config.platform = platform;
            config.store = store;
            scene.services->platformConfig = config;
            iap = root->AddChild("IAP")->AddComponent<IAPController>();
            engine::Node* uiNode = root->AddChild("UI");
            ui = uiNode->AddComponent<UIGroup>();
            engine::Node* loading = uiNode->AddChild("Loading");
            loading->SetActive(false);
            ui->loadingObj = loading;
            hud = uiNode->AddChild("Hud")->AddComponent<ScreenInGame>();
            hud->btnCaptainPack = hud->node()->AddChild("CaptainOffer")->AddComponent<KitButton>();
            // Registered by type, so code that asks the pool for the battle HUD gets this one. The
            // Screen helper below does the same for the panels and popups.
            Pool::Set<ScreenInGame>(hud);
            captainPopup = Popup<PopupCaptainPack>(uiNode, "PopupCaptainPack");
            villainPopup = Popup<PopupVillainPack>(uiNode, "PopupVillainPack");
            firstPurchase = Popup<PopupFirstPurchase>(uiNode, "PopupFirstPurchase");
            claim = Popup<PopupClaimBuildShip>(uiNode, "PopupClaimBuildShip");
            // No pointer is kept; the suggestion test fetches this popup from the pool.
            Popup<PopupSuggestPack1>(uiNode, "PopupSuggestPack1");
            special = Screen<ScreenPanelShopSpecial>(uiNode, "ShopSpecial");
            special->txtGem = special->node()->AddChild("txtGem")->AddComponent<engine::Text>();
            special->txtGold = special->node()->AddChild("txtGold")->AddComponent<engine::Text>();
            currency = Screen<ScreenPanelShopCurrency>(uiNode, "ShopCurrency");
            currency->txtGem = currency->node()->AddChild("txtGem")->AddComponent<engine::Text>();
        });
        // Attached before the first frames are stepped, so events pushed by purchases delivered at
        // start are recorded too.
        scene.services->AddAnalyticSink(recorder);
        Frames(10);  // the store starts and delivers what it holds
    }
    // Hidden, without a scale-in, so a show or hide is done at once.
    template <class T>
    static T* Popup(engine::Node* parent, const char* name) {
        T* popup = Screen<T>(parent, name);
        popup->isHaveAnim = false;
        return popup;
    }
    template <class T>
    static T* Screen(engine::Node* parent, const char* name) {
        engine::Node* node = parent->AddChild(name);
        // Switched off before the component is added, so the screen starts hidden and shows only
        // when the flow under test opens it.
        node->SetActive(false);
        T* screen = node->AddComponent<T>();
        Pool::Set<T>(screen);
        return screen;
    }
    /// Where each flying reward went: the counter node of every "CUSTOM_REWARD_COLLECT".
    std::vector<engine::Node*> FlyTargets() const {
        std::vector<engine::Node*> targets;
        // The target travels in the fourth parameter. It is null when the reward names no counter,
        // and nulls stay in the list so that their number and order can be checked.
        for (const auto& e : scene.recorder->events)
            if (e.name == EventName::CUSTOM_REWARD_COLLECT) targets.push_back(e.param.p4.GetNode());
        return targets;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 30);
    }
    // Enters through the event instead of calling the controller. With the store's delays at zero,
    // four frames are enough for the answer and the grant, so callers can check results straight
    // away.
    void Buy(IapPackages pack) {
        EventController::RaiseEvent(EventName::IAP_BUY_PACKAGES, EventParam(nullptr, pack));
        Frames(4);
    }
    void RestoreNow() {
        EventController::RaiseEvent(EventName::IAP_RESTORE_PURCHASE);
        Frames(4);
    }
    SimulatedStore& Store() { return *scene.services->Platform().Store(); }
    bool Loading() const { return ui->loadingObj.get()->activeSelf(); }
    int64_t Gems() const { return PlayerSecret_Gems(); }
    // Read through a static accessor, so two runs alive at the same time report the same number.
    static int64_t PlayerSecret_Gems() { return _BaseBehaviour::PlayerData()->gem.ToInt64(); }
    std::vector<std::string> Pushed(const std::string& prefixA = "iap", const std::string& prefixB = "in_app") const {
        std::vector<std::string> names;
        // rfind with position 0 matches only at the start of the name, so this keeps the events
        // beginning with either prefix, in the order they were pushed.
        for (const auto& e : recorder->events())
            if (e.eventName.rfind(prefixA, 0) == 0 || e.eventName.rfind(prefixB, 0) == 0) names.push_back(e.eventName);
        return names;
    }
    int Count(const std::string& name) const { return recorder->Count(name); }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// ---------------------------------------------------------------- buying

TEST(PurchasesTest, AGemPackGrantsItsGemsPushesItsEventsInOrderAndTwiceGrantsTwice) {
    TempFolder folder;
    PurchaseRun run(folder.path().string());
    run.Buy(IapPackages::GemBundle);

    EXPECT_EQ(run.Gems(), 6000);
    EXPECT_FALSE(run.Loading()) << "the overlay goes with the store's answer";
    EXPECT_EQ(run.Pushed(), (std::vector<std::string>{"iap_debug_open", "iap_debug_success_1", "iap_debug_success_2",
                                                      "iap_gem_bundle", "iap_buy_packages", "in_app_purchase"}));
    const auto* purchase = run.recorder->Last("in_app_purchase");
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->value, 2.0f) << "the catalogue's price tier";
    EXPECT_EQ(purchase->param.at("package").GetString(), IAPController::GEM_BUNDLE);
    EXPECT_FALSE(purchase->param.at("transaction-id").GetString().empty());
    // The payload and the token keep their keys in the event but are pushed empty; the token test
    // at the end shows why the payload matters as well.
    EXPECT_EQ(purchase->param.at("payload").GetString(), "");
    EXPECT_EQ(purchase->param.at("purchase-token").GetString(), "");
    EXPECT_TRUE(_BaseBehaviour::PlayerData()->isPaidUser);
    EXPECT_TRUE(_BaseBehaviour::Game()->isCanBoughtFirstPurchase);
    // A purchase leaves the pending list only when confirmed. One still listed would be delivered
    // again at the next start.
    EXPECT_EQ(run.Store().PendingCount(), 0u) << "confirmed";
    EXPECT_EQ(run.FlyTargets(), (std::vector<engine::Node*>{run.currency->txtGem.get()->node()}))
        << "to the currency shop's gem counter";
    EXPECT_TRUE(run.firstPurchase->IsShow()) << "the first-purchase offer follows a first payment";

    // Buying the same product again must count as a new purchase: 6000 and 6000 make 12000. The
    // guard against double grants therefore has to tell purchases apart, not products.
    run.Buy(IapPackages::GemBundle);
    EXPECT_EQ(run.Gems(), 12000);
    EXPECT_EQ(run.Count("iap_gem_bundle"), 2);
}

TEST(PurchasesTest, EveryAnswerButSuccessHidesTheOverlayAndGrantsNothing) {
    struct Case {
        const char* answer;
        bool initFails;
    };
    // The last case is set to answer success, but the store fails to initialise, so the purchase
    // must end like a refusal: overlay hidden, no gems, no purchase events.
    for (const Case c : {Case{"cancel", false}, Case{"failure", false}, Case{"pending", false}, Case{"success", true}}) {
        TempFolder folder;
        PlatformServicesConfig::Store store;
        store.nextPurchase = c.answer;
        store.initFails = c.initFails;
        PurchaseRun run(folder.path().string(), store);
        run.Buy(IapPackages::GemPile);
        SCOPED_TRACE(std::string(c.answer) + (c.initFails ? " (store not initialised)" : ""));
        EXPECT_FALSE(run.Loading());
        EXPECT_EQ(run.Gems(), 0);
        EXPECT_EQ(run.Count("in_app_purchase"), 0);
        EXPECT_EQ(run.Count("iap_buy_packages"), 0);
        EXPECT_FALSE(_BaseBehaviour::PlayerData()->isPaidUser);
    }
}

TEST(PurchasesTest, APendingPaymentCompletedLaterGrantsOnceInFull) {
    TempFolder folder;
    PlatformServicesConfig::Store store;
    store.nextPurchase = "pending";
    {
        // The inner scope closes this run before the next one opens the same folder, as a real
        // restart would.
        PurchaseRun run(folder.path().string(), store);
        run.Buy(IapPackages::CaptainPack);
        EXPECT_EQ(run.Gems(), 0);
        // The buyer's payment goes through while the game is running. The grant must arrive
        // through the usual path, without another buy event.
        run.Store().CompleteDeferredPayments();
        run.Frames(4);
        EXPECT_EQ(run.Gems(), 3000) << "the fresh steps too: not a restore";
        EXPECT_EQ(run.Count("iap_captain_pack"), 1);
        EXPECT_TRUE(_BaseBehaviour::PlayerData()->isBoughtCaptainPack);
        EXPECT_EQ(run.Store().PendingCount(), 0u);
    }
    PurchaseRun next(folder.path().string(), store);
    EXPECT_EQ(next.Gems(), 3000) << "nothing is delivered again";

    // Completed while the game was closed: delivered at the next start.
    next.Buy(IapPackages::GemBundle);
    // The settings still say pending, so the gem bundle bought just before was left unpaid. This
    // start delivers it: 3000 from the captain pack and 6000 from the bundle make 9000.
    PurchaseRun later(folder.path().string(), store);
    EXPECT_EQ(later.Gems(), 9000);
    EXPECT_EQ(later.Count("iap_gem_bundle"), 1);
}

// A child runs a purchase and ends at `exitAt`; the next start in the parent must grant it once.
enum class ExitAt { BeforeGrant, BetweenSaveAndConfirm };

// Never returns. _exit skips destructors and stream flushing, so only what was already written
// survives, much like a killed process. Status 0 means the chosen point was reached, 3 that it was
// not.
void BuyAndExit(const std::string& folder, ExitAt exitAt) {
    PurchaseRun run(folder);
    auto store = run.scene.services->IAP();
    // Replaces the callback set by the purchase controller, so the store's answer ends the process
    // before anything is granted. It has to be set after the run is built, or the controller's own
    // callback would take its place.
    if (exitAt == ExitAt::BeforeGrant) store->SetPurchaseCallback([](const std::string&, bool, bool) { _exit(0); });
    else store->SetReceiveProductCallback(IAPController::GEM_BUNDLE, [](bool) { _exit(0); });  // after the save
    run.Buy(IapPackages::GemBundle);
    _exit(3);  // the exit point was never reached
}

TEST(PurchasesTest, ARunEndedBeforeTheGrantOrBeforeTheConfirmationIsGrantedOnceAtTheNextStart) {
    for (ExitAt exitAt : {ExitAt::BeforeGrant, ExitAt::BetweenSaveAndConfirm}) {
        TempFolder folder;
        // Forks before the parent opens a run on this folder, because an SQLite connection must
        // not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyAndExit(folder.path().string(), exitAt);
        int status = 0;
        // Waits for the child to end, so the two processes never use the folder at the same time.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child reached its exit point";

        PurchaseRun next(folder.path().string());
        SCOPED_TRACE(exitAt == ExitAt::BeforeGrant ? "before the grant" : "between save and confirm");
        EXPECT_EQ(next.Gems(), 6000);
        EXPECT_EQ(next.Store().PendingCount(), 0u) << "confirmed at last";
        // If the run ended before the grant, this start does the whole grant and pushes the pack's
        // event. If it ended after the save, the 6000 gems are already on disk, so only the
        // confirmation is left and no event follows.
        EXPECT_EQ(next.Count("iap_gem_bundle"), exitAt == ExitAt::BeforeGrant ? 1 : 0)
            << "a purchase already granted is only confirmed";
        // A third start shows that the confirmation itself was kept: the gems stay at 6000.
        PurchaseRun after(folder.path().string());
        EXPECT_EQ(after.Gems(), 6000) << "and never again";
    }
}

// ---------------------------------------------------------------- restoring

TEST(PurchasesTest, ARestoreGrantsHeldOneTimePacksTheRecordsLackWhateverTheCacheOnBothPaths) {
    for (const char* platform : {"Android", "iOS"}) {
        SCOPED_TRACE(platform);
        TempFolder folder;
        PlatformServicesConfig::Store store;
        // Three receipts for three outcomes: the no-ads pack is missing from the records and gets
        // granted, the captain pack is already recorded and is skipped, and the gem bundle is
        // consumable and is ignored. That leaves one purchase event.
        store.restoreReceipts = {IAPController::NO_ADS, IAPController::CAPTAIN_PACK, IAPController::GEM_BUNDLE};
        PurchaseRun run(folder.path().string(), store, platform);
        // The cache says bought, the records (reset) do not; the captain pack the records hold.
        run.scene.services->DataSecure()->SetBool(IAPController::NO_ADS, true);
        _BaseBehaviour::PlayerData()->isBoughtCaptainPack = true;

        run.RestoreNow();
        auto player = _BaseBehaviour::PlayerData();
        EXPECT_TRUE(player->isBoughtNoAds);
        EXPECT_TRUE(player->isNoAds);
        EXPECT_TRUE(Pool::Get<ServiceData>()->isNoAds) << "banner and interstitials off";
        EXPECT_EQ(run.Gems(), 0) << "a restore skips the fresh gems, and consumables never come back";
        EXPECT_EQ(run.Count("iap_no_ads"), 0);
        EXPECT_EQ(run.Count("iap_buy_packages"), 1) << "only the no-ads pack";
        EXPECT_TRUE(run.logs.end() != std::find(run.logs.begin(), run.logs.end(), "Restore Result: True"));

        // The records now hold both one-time packs, so nothing is left to grant and the result
        // logged is False. The log list is not cleared between presses; the two lines differ in
        // their text.
        run.RestoreNow();
        EXPECT_EQ(run.Count("iap_buy_packages"), 1) << "pressing Restore again grants nothing more";
        EXPECT_TRUE(run.logs.end() != std::find(run.logs.begin(), run.logs.end(), "Restore Result: False"));
    }
}

TEST(PurchasesTest, ARestoredCaptainPackUnlocksTheShipAndFlagOnly) {
    TempFolder folder;
    PlatformServicesConfig::Store store;
    store.restoreReceipts = {IAPController::CAPTAIN_PACK};
    PurchaseRun run(folder.path().string(), store);
    // Compared with its own starting value, so the test does not depend on how many crystals a new
    // game begins with.
    const auto crystalsBefore = _BaseBehaviour::BattleData()->cyrstal;
    run.captainPopup->Show();
    run.RestoreNow();
    EXPECT_FALSE(run.captainPopup->IsShow());
    EXPECT_FALSE(run.claim->IsShow()) << "no ship is presented on a restore";
    EXPECT_TRUE(_BaseBehaviour::PlayerData()->isBoughtCaptainPack);
    EXPECT_FALSE(run.hud->btnCaptainPack->node()->activeSelf());
    EXPECT_EQ(run.Gems(), 0);
    EXPECT_EQ(_BaseBehaviour::BattleData()->cyrstal, crystalsBefore);
    EXPECT_EQ(run.Count("iap_captain_pack"), 0);
    const auto* bought = run.recorder->Last("iap_buy_packages");
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->param.at("isRestore").GetBool());
    // A restored pack still pushes the two general purchase events, marked as a restore, but not
    // the event named after the pack.
    EXPECT_EQ(run.Count("in_app_purchase"), 1);
}

TEST(PurchasesTest, ARestoreOnAnotherPlatformFailsAtOnce) {
    TempFolder folder;
    PlatformServicesConfig::Store store;
    store.restoreReceipts = {IAPController::NO_ADS};
    // The store holds a receipt that Android or iOS would restore, so the failure comes from the
    // platform alone.
    PurchaseRun run(folder.path().string(), store, "WebGL");
    run.RestoreNow();
    EXPECT_FALSE(_BaseBehaviour::PlayerData()->isBoughtNoAds);
    EXPECT_TRUE(run.logs.end() != std::find(run.logs.begin(), run.logs.end(), "Restore Result: False"));
}

// ---------------------------------------------------------------- grants

TEST(PurchasesTest, TheLegendaryPackOnAnOwnedAndAnUnownedAircraft) {
    TempFolder folder;
    PurchaseRun run(folder.path().string());
    run.Buy(IapPackages::LegendaryPack);
    auto battle = _BaseBehaviour::BattleData();
    // Looks the aircraft up anew at each call, so every check sees the current list. It returns
    // null while the aircraft is not owned.
    auto aircraft = [&]() -> std::shared_ptr<ItemSaveData> {
        for (const auto& item : battle->aircraftOwns)
            if (item->id == 26) return item;
        return nullptr;
    };
    ASSERT_NE(aircraft(), nullptr);
    EXPECT_EQ(aircraft()->level, 1);
    EXPECT_EQ(aircraft()->shard, 100) << "unowned: arrives with one shard, then 99";
    run.Buy(IapPackages::LegendaryPack);
    EXPECT_EQ(aircraft()->shard, 200) << "owned: 100 shards more";
    // Each legendary pack also brings 10000 gems, and two were bought.
    EXPECT_EQ(run.Gems(), 20000);
}

TEST(PurchasesTest, TheFakePurchaseGrantsFullyWithoutThePurchaseEvents) {
    TempFolder folder;
    PurchaseRun run(folder.path().string());
    // Calls the success handler directly, without the store. There is no payment behind it, so the
    // pack is granted in full with its own event and ship, but the player is not marked as paid
    // and no first-purchase offer follows.
    run.iap->PurchaseProductSuccess(IAPController::CAPTAIN_PACK, false);
    EXPECT_EQ(run.Gems(), 3000);
    EXPECT_EQ(run.Count("iap_captain_pack"), 1);
    EXPECT_EQ(run.Count("iap_buy_packages"), 0);
    EXPECT_EQ(run.Count("in_app_purchase"), 0);
    EXPECT_FALSE(_BaseBehaviour::PlayerData()->isPaidUser);
    EXPECT_TRUE(run.claim->IsShow());
    EXPECT_FALSE(run.firstPurchase->IsShow());
}

TEST(PurchasesTest, AFreshShipPackPresentsItsShipAndClosesItsOffer) {
    TempFolder folder;
    PurchaseRun run(folder.path().string());
    _BaseBehaviour::PlayerData()->isBoughtFirstPurchase = true;
    run.captainPopup->Show();
    run.Buy(IapPackages::CaptainPack);
    EXPECT_FALSE(run.captainPopup->IsShow());
    EXPECT_TRUE(run.claim->IsShow());
    EXPECT_FALSE(run.firstPurchase->IsShow()) << "the first purchase is bought already";
    EXPECT_EQ(run.FlyTargets(), (std::vector<engine::Node*>{nullptr, nullptr})) << "the root's own counters";

    // Hidden again so that the check at the end proves the villain pack opened it, and not a
    // leftover from the captain pack.
    run.claim->Hide();
    run.villainPopup->Show();
    run.Buy(IapPackages::VillainPack);
    EXPECT_FALSE(run.villainPopup->IsShow());
    EXPECT_TRUE(run.claim->IsShow());
}

TEST(PurchasesTest, SpecialShopPacksFlyToThatPanelsCountersAndTheFirstLimitedPackPresentsItsShipFirst) {
    struct Case {
        IapPackages pack;
        std::vector<bool> toGem;  // per flying reward: the gem counter (else the gold counter)
        // Whether the ship is shown before the first reward flies. It is compared only for packs
        // that present a ship.
        bool claimFirst;
        bool claims;
    };
    for (const Case& c : {Case{IapPackages::LimitPack1, {true, false}, true, true},
                          Case{IapPackages::LimitPack3, {true, false}, false, true},
                          Case{IapPackages::AmmunitionSupply, {true, false, false}, false, false},
                          Case{IapPackages::AmmunitionPremium, {true, false}, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.pack));
        TempFolder folder;
        PurchaseRun run(folder.path().string());
        // One list shared by two sources: the event recorder adds event names and the claim popup
        // adds its own mark when shown. Their positions give the order in which things happened.
        std::vector<std::string> journal;
        run.scene.recorder->journal = &journal;
        run.claim->onShow.AddListener([&journal] { journal.emplace_back("claim"); });
        run.Buy(c.pack);
        std::vector<engine::Node*> expected;
        for (bool gem : c.toGem)
            expected.push_back(gem ? run.special->txtGem.get()->node() : run.special->txtGold.get()->node());
        EXPECT_EQ(run.FlyTargets(), expected);
        const auto claim = std::find(journal.begin(), journal.end(), "claim");
        const auto firstFly = std::find(journal.begin(), journal.end(), EventName::CUSTOM_REWARD_COLLECT);
        // Settles first whether a claim was expected at all, because an iterator at the end would
        // make the order below meaningless.
        ASSERT_EQ(claim != journal.end(), c.claims);
        if (c.claims) {
            EXPECT_EQ(claim < firstFly, c.claimFirst);
        }
    }
}

TEST(PurchasesTest, TheSuggestionOffersTheNextPackOnceADayFromTheSecondSession) {
    struct Case {
        const char* name;
        bool enabled;
        int32_t session;
        bool newDate;
        bool captain, villain, paid;
        int shown;  // 0 none, 1 captain, 2 villain, 3 special offer
    };
    // Two cases own neither pack and differ only in the paid flag: the unpaid player is offered
    // the captain pack, the paid one the villain pack. Owning one pack leads to the other, and
    // owning both leads to the special offer.
    for (const Case& c : {Case{"off", false, 2, true, false, false, false, 0},
                          Case{"first session", true, 1, true, false, false, false, 0},
                          Case{"same date", true, 2, false, false, false, false, 0},
                          Case{"nothing bought", true, 2, true, false, false, false, 1},
                          Case{"paid, no captain", true, 2, true, false, false, true, 2},
                          Case{"villain only", true, 2, true, false, true, true, 1},
                          Case{"captain only", true, 2, true, true, false, true, 2},
                          Case{"both", true, 2, true, true, true, true, 3}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PurchaseRun run(folder.path().string());
        auto* suggest = run.iap->node()->AddChild("Suggest")->AddComponent<IAPSuggestController>();
        _BaseBehaviour::Game()->isHaveSuggestIAP = c.enabled;
        auto player = _BaseBehaviour::PlayerData();
        player->session = c.session;
        player->isBoughtCaptainPack = c.captain;
        player->isBoughtVillainPack = c.villain;
        player->isPaidUser = c.paid;
        // A saved time of 0 lies on another date than today, so the day counts as new. The current
        // time makes it the same day.
        _BaseBehaviour::TimeData()->saveData = c.newDate ? 0 : DateTimeSaveData::LocalNow();
        // Called by hand once all the flags are set. No frame is stepped after the component is
        // added, so the decision is taken on this case's values.
        suggest->BehaviourStart();
        EXPECT_EQ(run.captainPopup->IsShow(), c.shown == 1);
        EXPECT_EQ(run.villainPopup->IsShow(), c.shown == 2);
        EXPECT_EQ(Pool::Get<PopupSuggestPack1>()->IsShow(), c.shown == 3);
    }
}

TEST(PurchasesTest, PackValuesMapToTheStoresIdentifiers) {
    EXPECT_EQ(IAPController::GetProductId(IapPackages::None), "");
    // Pack names and store identifiers do not line up: GemPot is the store's box, while GemBox is
    // its chest. An identifier must be looked up here and not derived from the name.
    EXPECT_EQ(IAPController::GetProductId(IapPackages::GemStack), "com.quillorn.gem.satchel");
    EXPECT_EQ(IAPController::GetProductId(IapPackages::GemPot), "com.quillorn.gem.box");
    EXPECT_EQ(IAPController::GetProductId(IapPackages::GemBox), "com.quillorn.gem.chest");
    EXPECT_EQ(IAPController::GetProductId(IapPackages::AmmunitionPremium), "com.quillorn.ammunition.pack");
    // One past the last pack. A value outside the range gives an empty identifier, just as None
    // does.
    EXPECT_EQ(IAPController::GetProductId(static_cast<IapPackages>(19)), "");
    const auto catalogue = StoreCatalogue::Load();
    ASSERT_EQ(catalogue->products.size(), 18u);
    // Walks the pack values 1 to 18 and finds each in the catalogue, so a new pack needs an entry
    // in both places and a new count here.
    for (int32_t i = 1; i <= 18; ++i)
        EXPECT_NE(catalogue->Find(IAPController::GetProductId(static_cast<IapPackages>(i))), nullptr) << i;
}

// ---------------------------------------------------------------- store module

TEST(StoreModuleTest, TheStaticTestAsksForTheTestProductAndAFailureNamesTheRequestedOne) {
    TempFolder folder;
    PurchaseRun run(folder.path().string());
    IapConfig config;
    config.isAndroidStaticTest = true;
    // A second module over the run's own store and secure data, so only its configuration differs
    // from the one the game uses.
    auto module = std::make_shared<IapUnityModule>(config, run.scene.services->DataSecure(), run.scene.services->Platform().Store(),
                                                   "Android");
    module->ConnectInit({});
    run.Frames(2);
    std::vector<std::pair<std::string, bool>> results;
    // Replaced by the next line. The prefix would give it away if the module still called it.
    module->SetPurchaseCallback([&](const std::string& id, bool ok, bool) { results.emplace_back("first " + id, ok); });
    module->SetPurchaseCallback([&](const std::string& id, bool ok, bool) { results.emplace_back(id, ok); });
    // With the static test switched on, the module asks the store for the test product instead.
    // The store does not have it, so the purchase fails, and the failure must carry the identifier
    // the caller passed.
    module->PurchaseProduct(IAPController::GEM_BUNDLE);
    run.Frames(2);
    EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{IAPController::GEM_BUNDLE, false}}))
        << "the store holds no test product; only the replacing callback hears it";
    EXPECT_EQ(run.Store().PendingCount(), 0u);
}

TEST(StoreModuleTest, PriceTextsKeepTwoDecimalsOnlyFromTenCents) {
    struct Case {
        float price;
        const char* text;
    };
    // The fraction decides: 4.99 keeps its decimals, while 100.05 has only five cents and becomes
    // 100. As a float, 4.10 is slightly below 4.1, so its fraction falls just short of ten cents
    // and the text is 4. Large prices get a thousands separator.
    for (const Case c : {Case{4.99f, "4.99"}, Case{100.05f, "100"}, Case{3.0f, "3"}, Case{4.10f, "4"},
                         Case{1234.5f, "1,234.50"}})
        EXPECT_EQ(LocalizePriceInfo::GetStringFormat(c.price), c.text) << c.price;
    EXPECT_EQ(LocalizePriceInfo(4.99, "USD", "$4.99", false).LocalPrice, "4.99");
}

TEST(StoreModuleTest, TheTokenReachesNoLogLineNoPushAndNoFile) {
    TempFolder folder;
    // Lives outside the inner scope because the files are searched for it after the run has
    // closed.
    std::string token;
    {
        PlatformServicesConfig::Store store;
        store.restoreReceipts = {IAPController::NO_ADS};
        PurchaseRun run(folder.path().string(), store);
        run.Buy(IapPackages::VillainPack);
        const auto detail = run.iap->GetParamReceiptDetail(IAPController::VILLAIN_PACK);
        token = detail.at("purchase-token").GetString();
        ASSERT_EQ(token.size(), 32u) << "the receipt detail itself holds the token";
        // The payload contains the token as well, so pushing or logging the payload would reveal
        // it just as surely as the token itself.
        EXPECT_NE(detail.at("payload").GetString().find(token), std::string::npos);
        for (const std::string& line : run.logs) EXPECT_EQ(line.find(token), std::string::npos) << line;
        for (const auto& e : run.recorder->events())
            EXPECT_EQ(AnalyticEvent::ParamsToJson(e.param).find(token), std::string::npos) << e.eventName;
        // Quitting and then leaving the scope ends the run, so the search below reads what a
        // finished game leaves on disk.
        run.world.Quit();
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        // Each file is read as raw bytes, so the preferences database is searched along with the
        // text files.
        EXPECT_EQ(ReadFile(entry.path()).find(token), std::string::npos) << entry.path().filename();
    }
}
