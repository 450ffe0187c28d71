/*
 * Plays the battle HUD inside the whole game, built on a manual clock, and checks what presses,
 * bus events and advertisements do to the save data and the widgets. The HudGame fixture builds
 * the scene, hangs a recorder on the event bus and advances time frame by frame. A test usually
 * sets the shared battle and player data, raises an event or goes through the bus so that the HUD
 * refreshes, presses a button, steps the world and reads everything back. Advertisement tests need
 * a loaded module before the press and some frames after it, since the answer comes later than the
 * click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/Prefs.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/quests/MissionType.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlayGroup.h"
#include "modes/LoseType.h"
#include "modes/WaveController.h"
#include "services/AdsMock.h"
#include "services/ConsentMock.h"
#include "services/ServicesController.h"
#include "battle/KillRewards.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/LevelSelectConfig.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/SimulatedAds.h"
#include "support/UiPress.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/UIController.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupSalvage.h"
#include "ui/X2UI.h"
#include "ui/BossSuggest.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupLevelSelect.h"
#include "ui/popups/PopupLevelUpTut.h"
#include "ui/popups/PopupSuggestNoads.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupSummonInfo.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/SummonGear.h"
#include "ui/kit/KitButton.h"
#include "ui/popups/PopupUpgradeFleetSize.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 1.0 / 60;

/// The game as the executable builds it on a manual clock, with a recorder of the bus and a
/// test advertisement service that answers on the next frame.
struct HudGame : ::testing::Test {
    // Declared first because the log capture below takes it in its constructor; members are built
    // in this order and destroyed in reverse.
    engine::World world{std::make_shared<engine::ManualClock>()};
    LogCapture log{world};
    // Owned by the scene, which creates it in SetUp; the fixture just points at it.
    EventRecorder* recorder = nullptr;
    // Held here as well as by the services, so its show count can still be read and it can be set
    // again after another module took its place.
    std::shared_ptr<AdsMock> ads = std::make_shared<AdsMock>(true);
    UIGroup* ui = nullptr;
    ScreenInGame* hud = nullptr;

    void SetUp() override {
        // Has to come before the scene is loaded, since building the game reads its data from this
        // directory.
        engine::Resources::SetRoot(TIDEWAR_DATA_DIR);
        // A fixed seed makes the battle run the same way each time.
        world.random().InitState(1);
        // Stored before the scene is built, so the game finds the consent already given when it
        // starts.
        world.prefs().SetInt(ConsentMock::IS_ACCEPT_CONSENT, 1);
        // The recorder is added while the scene is being built, as a child of the bus's own node,
        // so it is there before the first step of the clock.
        world.LoadScene([this](engine::World& w) {
            GameScene::Build(w);
            for (const auto& root : w.roots())
                if (root->name() == "EventController")
                    recorder = root->AddChild("Recorder")->AddComponent<EventRecorder>();
        });
        // Stays null if no root is called EventController; every test that reads events would then
        // have nothing to look at.
        ASSERT_NE(recorder, nullptr);
        // Lets the scene start up before its services and user interface are fetched and the test
        // module is put in.
        Step(0.5);
        _BaseBehaviour::Services()->SetAds(ads);
        ui = _BaseBehaviour::UI();
        hud = ui->ScreenInGame();
        ASSERT_NE(hud, nullptr);
    }

    void Step(double seconds) {
        // The small tolerance keeps rounding from adding a frame: Step(2 * FRAME) runs at t = 0
        // and t = 1/60, then stops, because 2/60 is not below 2/60 less the tolerance.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) world.Step(FRAME);
    }
    // Asks before each frame and once more at the end. A condition that holds already costs no
    // frame, and one that comes true in the last frame still counts. False means the time ran out.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += FRAME) {
            if (done()) return true;
            world.Step(FRAME);
        }
        return done();
    }
    /// A press and release at the button's laid-out place, as a finger would.
    void Press(KitButton& button) {
        // Goes through the canvas and the input, so a greyed, hidden or covered button behaves as
        // it would for a player. Tests that call onClick.Invoke skip all of that.
        scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), *button.node());
    }
    /// The advertisement module loads a rewarded one every few seconds.
    void WaitForAd() {
        // The hub may have put its own module in meanwhile.
        _BaseBehaviour::Services()->SetAds(ads);
        // A failed ASSERT in a helper leaves the helper, not the test that called it; the test is
        // marked as failed but carries on.
        ASSERT_TRUE(StepUntil([] { return _BaseBehaviour::Services()->IsRewardLoaded(); }, 5));
    }
    /// A cancelled advertisement offers the no-ads pack over the HUD; the player closes it.
    void CloseNoAdsOffer() {
        Step(1);  // its scale-in refuses a close
        // The offer does not follow every advertisement, so this can also be called when it isn't
        // open.
        if (ui->PopupSuggestNoads()->IsShow()) ui->PopupSuggestNoads()->Hide();
        Step(1);
        ASSERT_FALSE(ui->PopupSuggestNoads()->node()->activeSelf());
    }
    static std::shared_ptr<BattleSaveData> Battle() { return _BaseBehaviour::BattleData(); }
    static std::shared_ptr<PlayerSecret> Player() { return _BaseBehaviour::PlayerData(); }
    static GamePlayGroup& Group() { return *_BaseBehaviour::GamePlay(); }
    // Counts the entries of the saved board, which is where purchases and merges show up.
    static int Fleet() { return static_cast<int>(Battle()->dictSaveMergeShip.size()); }
    /// Gold as the HUD reads it, refreshed through the bus.
    static void SetGold(const BigInteger& gold) { Player()->AddGold(gold - Player()->gold); }
    /// Two level-1 ships on the board, room for more, and the merge jumps over.
    void TwoShipsToMerge() {
        // Raised before the loop, which needs free slots for the ships it adds until a pair turns
        // up. On a board that already has a pair the loop adds none.
        Battle()->numSlotMergeShips = 20;
        while (!Battle()->isHaveShipToMerge()) Group().CreateMergeShip();
        Step(1);
    }
    /// The names the bus raised since `from`, of those in `watched`.
    std::vector<std::string> Raised(size_t from, const std::vector<std::string_view>& watched) const {
        // The names come back in the order they were raised, repeats included, so comparing with
        // an expected list also catches an event that was raised twice.
        std::vector<std::string> names;
        for (size_t i = from; i < recorder->events.size(); ++i)
            for (std::string_view name : watched)
                if (recorder->events[i].name == name) names.emplace_back(name);
        return names;
    }
};

// Watches more names than a single action raises. The ship actions have to stay without SAVE_DATA
// and the stat upgrades without the fleet slot event, and the comparison fails if either shows up.
const std::vector<std::string_view> SHIP_EVENTS{EventName::UPGRADE_CHANGE, EventName::SOUND_BTN_UPGRADE,
                                                EventName::LIGHT_HAPTIC,    EventName::GAMEPLAY_UP_STATS,
                                                EventName::GAMEPLAY_UPDATE_SLOT_FLEET, EventName::GAMEPLAY_UPDATE_QUEST,
                                                EventName::SAVE_DATA};

// ------------------------------------------------------------ the four gold actions

struct GoldAction {
    const char* name;
    // A pointer to member, because the cases are built before there is a HUD; the test applies it
    // to the HUD of its own fixture.
    engine::Ref<KitButton> ScreenInGame::*button;
    // A function and not a value: the price is asked for before the press and again afterwards,
    // when it has moved on.
    BigInteger (*cost)();
    // The field of the save data that counts how often this action was taken.
    int32_t BattleSaveData::*counter;
    // The number that UPGRADE_CHANGE carries for this action as its first parameter.
    int32_t upgrade;
    MissionType mission;
    // The exact order expected from one press, limited to the watched names.
    std::vector<std::string> events;
    // What one press does to the number of ships: a purchase adds one, a merge turns two into one
    // and so takes one away, an upgrade leaves it.
    int fleetChange;
};

BigInteger BuyCost() { return _BaseBehaviour::BattleData()->buyShipCost; }
BigInteger MergeCost() { return _BaseBehaviour::BattleData()->mergeShipCost; }
// The upgrade prices are stored in another form than the ship prices, so they are converted to let
// all four be compared and spent as BigInteger.
BigInteger AtkCost() { return NumberHelper::ToBigInt(_BaseBehaviour::BattleData()->shipUpgradeAtkCost); }
BigInteger HpCost() { return NumberHelper::ToBigInt(_BaseBehaviour::BattleData()->shipUpgradeHpCost); }

// The ship actions announce the change first and the new stats after it.
const std::vector<std::string> SHIP_ORDER{"UPGRADE_CHANGE",   "SOUND_BTN_UPGRADE",          "LIGHT_HAPTIC",
                                          "GamePlay.UP_STATS", "GamePlay.UPDATE_SLOT_FLEET", "GamePlay.UPDATE_QUEST"};
// The stat upgrades go the other way: the stats come first and UPGRADE_CHANGE follows, then the
// save.
const std::vector<std::string> STAT_ORDER{"GamePlay.UP_STATS", "SOUND_BTN_UPGRADE", "LIGHT_HAPTIC",
                                          "UPGRADE_CHANGE",    "SAVE_DATA",         "GamePlay.UPDATE_QUEST"};

class GoldActions : public HudGame, public ::testing::WithParamInterface<GoldAction> {};

// Short by one gold the greyed button takes no press; with the price it acts once, spends
// exactly the price, raises its events in order and the level flow moves the price on.
TEST_P(GoldActions, AClickActsOnceForItsPriceAndShortGoldDoesNothing) {
    const GoldAction& action = GetParam();
    // All four cases start from the same board: it has a pair for the merge and room for the
    // purchase.
    TwoShipsToMerge();
    KitButton& button = *(hud->*action.button);
    const BigInteger cost = action.cost();
    const int32_t counter = (*Battle()).*action.counter;
    const int fleet = Fleet();

    // SetGold adds the difference to the present gold, which may be negative, so the refresh goes
    // over the bus and the button greys at once.
    SetGold(cost - 1);
    EXPECT_TRUE(button.IsGreyed());
    size_t from = recorder->events.size();
    Press(button);
    EXPECT_TRUE(Raised(from, SHIP_EVENTS).empty());
    EXPECT_EQ((*Battle()).*action.counter, counter);
    EXPECT_EQ(Player()->gold, cost - 1);

    SetGold(cost);
    EXPECT_FALSE(button.IsGreyed());
    // Taken again after SetGold, which raises events of its own that must not be counted as the
    // button's.
    from = recorder->events.size();
    Press(button);
    EXPECT_EQ(Raised(from, SHIP_EVENTS), action.events);
    EXPECT_EQ((*Battle()).*action.counter, counter + 1);
    EXPECT_EQ(Fleet(), fleet + action.fleetChange);
    // The purse held exactly the price, so zero shows that neither more nor less was taken.
    EXPECT_EQ(Player()->gold, 0);
    const RaisedEvent* change = recorder->Last(EventName::UPGRADE_CHANGE);
    EXPECT_EQ(change->param.p0.GetInt(), action.upgrade);
    // DEFEAT is the fallback handed to Get. None of the four cases expects it, so a parameter
    // without a mission can't pass by accident.
    EXPECT_EQ(recorder->Last(EventName::GAMEPLAY_UPDATE_QUEST)->param.p0.Get<MissionType>(MissionType::DEFEAT),
              action.mission);
    // The new price is on the button, which the gold left no longer affords.
    EXPECT_EQ(button.price->text, NumberHelper::ToStringValue(action.cost()));
    EXPECT_TRUE(button.IsGreyed());
}

// The name of each case becomes the last part of its test name, so a failure tells which button it
// was.
INSTANTIATE_TEST_SUITE_P(
    Hud, GoldActions,
    ::testing::Values(
        GoldAction{"Buy", &ScreenInGame::btnBuyShip, BuyCost, &BattleSaveData::buyShipCount, 1, MissionType::BUY,
                   SHIP_ORDER, 1},
        GoldAction{"Merge", &ScreenInGame::btnMergeShip, MergeCost, &BattleSaveData::mergeShipCount, 2,
                   MissionType::MERGE, SHIP_ORDER, -1},
        GoldAction{"Attack", &ScreenInGame::btnUpAtk, AtkCost, &BattleSaveData::shipUpgradeAtkCount, 3,
                   MissionType::ENHANCEATK, STAT_ORDER, 0},
        GoldAction{"HitPoints", &ScreenInGame::btnUpHp, HpCost, &BattleSaveData::shipUpgradeHpCount, 4,
                   MissionType::ENHANCEHP, STAT_ORDER, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The gold is spent before the level flow raises the price: the button follows the new price,
// so with gold left for the old price only it is greyed rather than lit and dead.
TEST_F(HudGame, AfterAPurchaseTheButtonFollowsTheNewPrice) {
    Battle()->numSlotMergeShips = 20;
    const BigInteger before = BuyCost();
    // With a price of 10 this gives 20 gold: the purchase leaves 10 while the new price is above
    // 10, so the button has to grey although the old price could still be paid.
    SetGold(before * 2);
    Press(*hud->btnBuyShip);
    ASSERT_GT(BuyCost(), before) << "the level flow raised the price";
    EXPECT_EQ(Player()->gold, before);
    EXPECT_TRUE(hud->btnBuyShip->IsGreyed());
}

TEST_F(HudGame, AFullFleetOffersTheFleetSizeInPlaceOfAPurchase) {
    // Slots equal to the ships on board make the fleet full, whatever number the game started
    // with.
    Battle()->numSlotMergeShips = Fleet();
    // Plenty of gold, so the full fleet is the one thing that can stop the purchase.
    SetGold(BuyCost() * 10);
    ASSERT_TRUE(hud->btnMaxSlotShip->node()->activeSelf());
    const int fleet = Fleet();
    Press(*hud->btnBuyShip);
    EXPECT_TRUE(ui->PopupUpgradeFleet()->IsShow());
    EXPECT_EQ(Fleet(), fleet);
    EXPECT_EQ(Player()->gold, BuyCost() * 10);
}

// Two purchases pressed during a merge's jump wait for it; with gold for one, the second finds
// the gold gone when its turn comes and buys nothing.
TEST_F(HudGame, PurchasesQueuedBehindAMergeJumpCheckTheGoldAgain) {
    TwoShipsToMerge();
    const int fleet = Fleet();
    // Called on the group directly and not through the button, so this merge takes no gold.
    Group().MergeShips();
    ASSERT_TRUE(Group().IsMergeJumping());
    SetGold(BuyCost());
    // Invoked without the input, so both purchases arrive in the same frame while the ships are
    // still jumping.
    hud->btnBuyShip->button->onClick.Invoke();
    hud->btnBuyShip->button->onClick.Invoke();
    // The merge has already taken its ship off the saved board, although the jump is still being
    // played.
    EXPECT_EQ(Fleet(), fleet - 1) << "nothing bought during the jump";
    StepUntil([&] { return !Group().IsMergeJumping(); }, 5);
    EXPECT_FALSE(Group().IsMergeJumping());
    // One ship fewer from the merge and one more from the first queued purchase bring the count
    // back to where it was. A second purchase would make it one higher.
    EXPECT_EQ(Fleet(), fleet);
    EXPECT_EQ(Player()->gold, 0);
}

// The lose screen's gold ship, pressed during a merge's jump, waits for it and refuses when the
// gold went meanwhile, as the HUD does.
TEST_F(HudGame, TheLoseScreensShipQueuedBehindAMergeJumpIsRefusedWhenTheGoldIsGone) {
    TwoShipsToMerge();
    ScreenLevelLose& lose = *ui->ScreenLevelLose();
    // The other offers are switched off and the lists below reduced to the single gold ship, so
    // the screen has just the button under test to put up.
    for (const auto& b : {lose.btnGet1Atk, lose.btnGet5Atk, lose.btnGet2Ship}) b->node()->SetActive(false);
    lose.listBtnAtk = {};
    lose.listBtnShip = {lose.btnGet1Ship};
    // Far longer than the test runs, so the screen's time can't end in the middle of it.
    lose.maxTime = 1000;
    // Enough for one ship at the moment of the press; the gold is taken away later, while the
    // purchase is waiting.
    SetGold(Battle()->buyShipCost);
    lose.Show();
    Step(1);
    ASSERT_TRUE(lose.btnGet1Ship->node()->activeInHierarchy());
    const int fleet = Fleet();
    Group().MergeShips();
    ASSERT_TRUE(Group().IsMergeJumping());
    scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), *lose.btnGet1Ship->node());
    // The press itself takes frames. If the jump had ended during them, the purchase would not
    // have been queued and the test would prove nothing.
    ASSERT_TRUE(Group().IsMergeJumping()) << "pressed during the jump";
    SetGold(0);  // spent meanwhile
    ASSERT_TRUE(StepUntil([&] { return !Group().IsMergeJumping(); }, 5));
    // One more frame after the jump, to give the queued purchase its turn.
    Step(FRAME);
    EXPECT_EQ(Fleet(), fleet - 1) << "the merge only; no ship given away";
    EXPECT_LT(Player()->gold, Battle()->buyShipCost) << "only what the battle paid since";
}

// Experience from kills reaches the admiral level on the HUD: its number and its bar's fill.
TEST_F(HudGame, TheAdmiralLevelShowsItsNumberAndTheExperienceTowardsTheNext) {
    const LevelSelectConfig& levels = *_BaseBehaviour::Config()->dataConfig->levelSelectConfig;
    Battle()->playerLevel = 3;
    Battle()->playerExp = 0;
    // The bar at level 3 is measured against the experience that level 4 asks for.
    const int32_t next = levels.GetExpByLevel(4);
    // Two kills must not be enough for a level, or the number and the fill checked below would
    // belong to the next one.
    ASSERT_GT(next, 2);
    KillRewards::AddExp();
    KillRewards::AddExp();
    ASSERT_NE(ui->txtLevel.get(), nullptr);
    ASSERT_NE(ui->lvlImage.get(), nullptr);
    EXPECT_TRUE(ui->txtLevel->node()->activeInHierarchy());
    EXPECT_EQ(ui->txtLevel->text, "3");
    // Each kill adds one point, so with 10 needed for the next level two kills fill 0.2 of the
    // bar.
    EXPECT_FLOAT_EQ(ui->lvlImage->fillAmount(), 2.0f / static_cast<float>(next));
    while (Battle()->playerLevel == 3) KillRewards::AddExp();
    EXPECT_EQ(ui->txtLevel->text, "4") << "a level up starts the next bar";
    // The points come one at a time, so the level is reached exactly and nothing is carried over
    // into the new bar.
    EXPECT_FLOAT_EQ(ui->lvlImage->fillAmount(), 0);
}

// ------------------------------------------------------------ the advertisement actions

TEST_F(HudGame, TheAdvertisementBuyShowsAfterThreeGoldPurchasesAndGrantsInItsRewardOnly) {
    Battle()->numSlotMergeShips = 20;
    SetGold(0);
    // Exactly at the limit the offer is still hidden; it takes one purchase more to bring it up.
    Battle()->buyShipCount = ScreenInGame::ADS_AFTER_COUNT;
    // The counter was written directly, which the HUD doesn't notice, so an event has to make it
    // refresh. The second refresh below shows that UPGRADE_CHANGE does it as well.
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
    EXPECT_FALSE(hud->btnBuyShipAds->node()->activeSelf());
    Battle()->buyShipCount = ScreenInGame::ADS_AFTER_COUNT + 1;
    EventController::RaiseEvent(EventName::UPGRADE_CHANGE);
    ASSERT_TRUE(hud->btnBuyShipAds->node()->activeSelf());
    EXPECT_EQ(hud->btnBuyShipAds->price->text, "10/10");
    EXPECT_EQ(hud->btnBuyShipAds->label->text, "AD: BUY") << "it says it plays an advertisement";
    EXPECT_EQ(hud->btnMergeShipAds->label->text, "AD: MERGE");

    const int fleet = Fleet();
    WaitForAd();
    // Both clicks fall into the same frame, before the module has answered. The show count of 1
    // further down proves that the second opened nothing.
    hud->btnBuyShipAds->button->onClick.Invoke();
    hud->btnBuyShipAds->button->onClick.Invoke();  // while it is open
    EXPECT_EQ(Fleet(), fleet) << "nothing before the reward";
    // The test module answers on the next frame, so two frames are enough for the reward and what
    // follows from it.
    Step(2 * FRAME);
    EXPECT_EQ(ads->showCount(), 1);
    EXPECT_EQ(Fleet(), fleet + 1);
    // One of the ten advertisement purchases is used up, as the button's "9/10" below also shows.
    EXPECT_EQ(Battle()->adsBuyShip, 9);
    // A purchase paid for with an advertisement counts like one paid for with gold, so the counter
    // goes from the limit plus one to the limit plus two.
    EXPECT_EQ(Battle()->buyShipCount, ScreenInGame::ADS_AFTER_COUNT + 2);
    EXPECT_EQ(Player()->gold, 0);
    EXPECT_EQ(hud->btnBuyShipAds->price->text, "9/10");

    // From here on a simulated module stands in for the fixture's own. It shows an advertisement
    // that takes time and, with false, is closed before the reward.
    SimulatedAds closing(*_BaseBehaviour::Services(), false);  // closed early
    ASSERT_TRUE(closing.WaitUntilReady(world));
    CloseNoAdsOffer();
    Press(*hud->btnBuyShipAds);
    ASSERT_TRUE(closing.Showing());
    // Waits for the whole length of the advertisement with a second to spare.
    ASSERT_TRUE(StepUntil([&] { return !closing.Showing(); }, SimulatedAds::SECONDS + 1));
    Step(2 * FRAME);
    EXPECT_EQ(Fleet(), fleet + 1);
    EXPECT_EQ(Battle()->adsBuyShip, 9);
}

TEST_F(HudGame, ACancelledAdvertisementMergeChangesNothingAndAWatchedOneMerges) {
    TwoShipsToMerge();
    SetGold(0);
    Battle()->mergeShipCount = ScreenInGame::ADS_AFTER_COUNT + 1;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
    ASSERT_TRUE(hud->btnMergeShipAds->node()->activeSelf());
    const int fleet = Fleet();
    // A copy of the whole board and not just its size, so a merge that was undone or a ship that
    // changed place would show too.
    const auto board = Battle()->dictSaveMergeShip;

    {
        // Kept in a scope of its own, so the simulated module is gone before WaitForAd puts the
        // fixture's module back.
        SimulatedAds closing(*_BaseBehaviour::Services(), false);
        ASSERT_TRUE(closing.WaitUntilReady(world));
        Press(*hud->btnMergeShipAds);
        ASSERT_TRUE(closing.Showing());
        ASSERT_TRUE(StepUntil([&] { return !closing.Showing(); }, SimulatedAds::SECONDS + 1));
        Step(FRAME);
    }
    EXPECT_EQ(Battle()->dictSaveMergeShip, board);
    EXPECT_EQ(Battle()->adsMergeShip, BattleSaveData::DAILY_ADS_UPGRADE);
    EXPECT_EQ(Battle()->mergeShipCount, ScreenInGame::ADS_AFTER_COUNT + 1);

    WaitForAd();
    // The cancelled advertisement has brought up the no-ads offer, which lies over the button
    // until it is closed.
    CloseNoAdsOffer();
    Press(*hud->btnMergeShipAds);
    Step(1);
    EXPECT_EQ(Fleet(), fleet - 1);
    EXPECT_EQ(Battle()->adsMergeShip, BattleSaveData::DAILY_ADS_UPGRADE - 1);
    EXPECT_EQ(Battle()->mergeShipCount, ScreenInGame::ADS_AFTER_COUNT + 2);
    // Counts just the shows of the fixture's own module; the advertisement cancelled above ran in
    // the simulated one.
    EXPECT_EQ(ads->showCount(), 1);
}

// ------------------------------------------------------------ hold to repeat

// Every rewarded offer, its advertisement closed before the reward by the live module (which
// answers nothing then): no grant, and the next press shows a new advertisement.
struct EarlyCloseCase {
    // Used as the last part of the test name.
    const char* name;
    // Makes the offer pressable and answers its button.
    std::function<engine::Node*(HudGame&)> offer;
};

class EarlyClosedAds : public HudGame, public ::testing::WithParamInterface<EarlyCloseCase> {};

TEST_P(EarlyClosedAds, ASecondPressShowsANewAdvertisement) {
    Step(1.5);  // the hub's own module is in by now
    // Put in before the offer is prepared, so the button's whole life in this test runs against
    // the simulated module.
    SimulatedAds sim(*_BaseBehaviour::Services(), false);
    engine::Node* button = GetParam().offer(*this);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    const int fleet = Fleet();
    const BigInteger gems = Player()->gem;
    // The second round is the point of the test: an offer that still thinks its first
    // advertisement is open would ignore this press.
    for (int press = 1; press <= 2; ++press) {
        // Adds the number of the press to each failure message, since both rounds run through the
        // same lines.
        SCOPED_TRACE(testing::Message() << "press " << press);
        ASSERT_TRUE(sim.WaitUntilReady(world));
        if (ui->PopupSuggestNoads()->IsShow()) CloseNoAdsOffer();
        scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), *button);
        ASSERT_TRUE(sim.Showing()) << "a new advertisement";
        ASSERT_TRUE(StepUntil([&] { return !sim.Showing(); }, SimulatedAds::SECONDS + 1));
        // Six more frames, in which a late reward would still arrive and be caught by the checks
        // below.
        Step(0.1);
        EXPECT_EQ(Fleet(), fleet) << "nothing granted";
        EXPECT_EQ(Player()->gem, gems);
    }
}

namespace {
// The summon cases set their number of free summons through this shared save data before the
// screens are opened.
ShopSaveData& Shop() { return *Pool::Get<ShopSaveData>(); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    EveryOffer, EarlyClosedAds,
    ::testing::Values(
        EarlyCloseCase{"HudBuy",
                       [](HudGame& t) -> engine::Node* {
                           // The steps are those of a player who has bought past the limit and has
                           // no gold: room on the board, an empty purse, the counter above the
                           // limit and an event to refresh the HUD.
                           t.Battle()->numSlotMergeShips = 20;
                           t.SetGold(0);
                           t.Battle()->buyShipCount = ScreenInGame::ADS_AFTER_COUNT + 1;
                           EventController::RaiseEvent(EventName::UPGRADE_CHANGE);
                           return t.hud->btnBuyShipAds->node();
                       }},
        EarlyCloseCase{"HudMerge",
                       [](HudGame& t) -> engine::Node* {
                           // Without a pair on the board there would be nothing to merge, so the
                           // pair comes before the counter and the refresh.
                           t.TwoShipsToMerge();
                           t.SetGold(0);
                           t.Battle()->mergeShipCount = ScreenInGame::ADS_AFTER_COUNT + 1;
                           EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
                           return t.hud->btnMergeShipAds->node();
                       }},
        EarlyCloseCase{"LoseScreen",
                       [](HudGame& t) -> engine::Node* {
                           ScreenLevelLose* lose = t.ui->ScreenLevelLose();
                           for (const auto& b : {lose->btnGet1Atk, lose->btnGet1Ship, lose->btnGet2Ship})
                               b->node()->SetActive(false);
                           // This time the attack offer is the one left, again so the screen has
                           // no choice about which button it shows.
                           lose->listBtnAtk = {lose->btnGet5Atk};
                           lose->listBtnShip = {};
                           lose->maxTime = 1000;
                           lose->Show();
                           t.Step(1);
                           return lose->btnGet5Atk->node();
                       }},
        EarlyCloseCase{"Booster", [](HudGame& t) -> engine::Node* { return t.ui->x2UI->btnX2Time->node(); }},
        EarlyCloseCase{"SummonBlock",
                       [](HudGame& t) -> engine::Node* {
                           // Set before the panel is shown, so the free summon is on offer by the
                           // time the button is read.
                           Shop().dailyGearFreeSummon = 3;
                           ScreenPanelSummon* panel = t.ui->ScreenPanelSummon();
                           panel->Show();
                           t.Step(1);
                           return panel->summonGear->btnSumX35Free->node();
                       }},
        EarlyCloseCase{"SummonPopup",
                       [](HudGame& t) -> engine::Node* {
                           Shop().dailyGearFreeSummon = 3;
                           PopupSummon* popup = t.ui->PopupSummon();
                           // One made-up result is enough to open the popup, whose own button for
                           // another free summon is what the test needs.
                           popup->SetData({{0, GearType::Weapon, SummonType::Gear}}, SummonType::Gear);
                           // The popup's waiting time has to pass before the button can be
                           // pressed, with a second added for it to settle.
                           t.Step(popup->waitTime + 1);
                           return popup->btnSumX35Free->node();
                       }},
        EarlyCloseCase{"SummonInfo",
                       [](HudGame& t) -> engine::Node* {
                           Shop().dailyGearFreeSummon = 3;
                           PopupSummonInfo* info = t.ui->PopupSummonInfo();
                           info->SetData(SummonType::Gear);
                           t.Step(1);
                           return info->btnSummon->node();
                       }}),
    [](const ::testing::TestParamInfo<EarlyCloseCase>& info) { return std::string(info.param.name); });

// Where advertisement cool-downs run, the offer itself is withheld: a press on its place while
// it is hidden shows nothing.
TEST_F(HudGame, TheCoolDownWithholdsTheAdvertisementBuyFromPresses) {
    // The cool-down depends on this switch, so it is turned on before the offer appears.
    Pool::Get<Game>()->isHaveAdsCooldown = true;
    engine::Time::SetTimeScale(0, "test");  // the battle stands still; the cool-down counts real time
    Battle()->numSlotMergeShips = 20;
    SetGold(0);
    Battle()->buyShipCount = ScreenInGame::ADS_AFTER_COUNT + 1;
    EventController::RaiseEvent(EventName::UPGRADE_CHANGE);
    // May use up to 5 of the 7 seconds for which the offer stays up, which is why the offer is
    // checked to be still there right afterwards.
    WaitForAd();
    engine::Node& offer = *hud->btnBuyShipAds->node();
    ASSERT_TRUE(offer.activeInHierarchy());
    // Steps just past the time held by the offer's own timer. The frames count for it even with
    // the battle at a scale of 0.
    Step(hud->adsBuyShip->time + 0.2);
    EXPECT_FALSE(offer.activeSelf()) << "withheld after its first 7 s";
    // The place is still known while the node is hidden, so the press lands where the button was
    // and has to do nothing.
    scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), offer);
    Step(2 * FRAME);
    EXPECT_EQ(ads->showCount(), 0) << "a press on its place while withheld";
    Step(ButtonAdsCooldown::COOLDOWN_SECONDS);
    ASSERT_TRUE(offer.activeInHierarchy()) << "offered again";
    // Loads again if needed, so the press that follows can't fail for want of an advertisement.
    WaitForAd();
    Press(*hud->btnBuyShipAds);
    Step(2 * FRAME);
    EXPECT_EQ(ads->showCount(), 1);
    // The scale is set through a static call under the key "test", so it is released here under
    // the same key.
    engine::Time::SetTimeScale(1, "test");
}

TEST_F(HudGame, HoldingAnUpgradeRepeatsEveryFrameAfterASecondButNeverWhileTheGameIsStopped) {
    // Enough for many upgrades in a row, although each one raises the price of the next.
    SetGold(AtkCost() * 1000);
    const int32_t count = Battle()->shipUpgradeAtkCount;
    // The layout has to be up to date before the button's position is turned into a point on the
    // screen.
    engine::Canvas::ForceUpdateCanvases(world);
    const engine::Vector2 finger =
        ui->node()->GetComponent<engine::Canvas>()->WorldToScreen(hud->btnUpAtk->node()->transform().position());

    // At a scale of 0 the finger rests for three seconds, well past the time for repeating, and
    // still just the one click may count.
    engine::Time::SetTimeScale(0);
    world.input().Press(finger);
    Step(3);
    world.input().Release(finger);
    world.Step(FRAME);
    EXPECT_EQ(Battle()->shipUpgradeAtkCount, count + 1) << "the click only";

    engine::Time::SetTimeScale(1);
    world.input().Press(finger);
    Step(ScreenInGame::HOLD_SECONDS - 0.1);
    // The finger is still down, yet this press has already brought its one upgrade: one from the
    // first press and one from this one make count + 2.
    EXPECT_EQ(Battle()->shipUpgradeAtkCount, count + 2) << "no repeat before the second";
    // The first wait was 54 frames and this one is 16, so the finger is held for 70 frames, ten of
    // them past the 60 that make a second.
    Step(0.1 + 10 * FRAME);
    world.input().Release(finger);
    world.Step(FRAME);
    const int32_t held = Battle()->shipUpgradeAtkCount;
    // Two clicks and at least nine repeats. One of the ten frames is allowed to fall on the wrong
    // side of the one-second mark.
    EXPECT_GE(held, count + 2 + 9);
    Step(1);
    EXPECT_EQ(Battle()->shipUpgradeAtkCount, held) << "the release ends the repeat";
    // The repeats must check the price each time and can't run the gold below zero.
    EXPECT_GE(Player()->gold, 0);
}

// ------------------------------------------------------------ the wave bar

// The arrow stands over the segment of the wave being fought, from the first wave on.
TEST_F(HudGame, TheWaveArrowStandsOverTheSegmentOfTheCurrentWave) {
    const auto worldX = [](const engine::Node& node) { return node.transform().position().x; };
    const engine::Node& arrow = *hud->arrowWaveTrans->node();
    // Covers the first wave, a single step, a jump over wave 3 and the way back to the start.
    for (int32_t wave : {1, 2, 4, 1}) {
        hud->SetWave(wave, 1, 1);
        // The arrow travels for this long; the extra time lets it come to rest before it is
        // measured.
        Step(ScreenInGame::WAVE_ARROW_SECONDS + 0.2);
        // Waves count from 1 and the list from 0, so wave 4 is entry 3. The image lies inside its
        // segment, hence the parent.
        const engine::Node& segment = *hud->listWaveImage[static_cast<size_t>(wave - 1)]->node()->parent();
        EXPECT_NEAR(worldX(arrow), worldX(segment), 0.01f) << "wave " << wave;
    }
}

// ------------------------------------------------------------ the boss after a lost fight

// The boss wave lost, the hand points at the boss button once; the level replays wave 4 with
// the boss marker, and the button calls the boss wave with its bar.
TEST_F(HudGame, AfterALostBossWaveTheBossButtonCallsTheBoss) {
    Drovik::WaveController& waves = *_BaseBehaviour::WaveController();
    // With this set the next boss loss counts as the first one, which is what brings up the hand.
    Battle()->isFirstTimeLoseBoss = true;
    // The wave is set directly instead of being played, so the loss raised next is taken as a loss
    // against the boss.
    waves.curWave = ScreenInGame::BOSS_WAVE;
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE, EventParam(nullptr, LoseType::Time));
    EXPECT_TRUE(hud->handBoss->activeSelf());
    EXPECT_TRUE(Battle()->isLoseBossFight);
    // Both conditions are needed: the level has to be back at wave 4 and the lose screen must have
    // left the HUD free for the press.
    ASSERT_TRUE(StepUntil([&] { return waves.curWave == 4 && !ui->ScreenLevelLose()->IsShow(); }, 8));
    // One frame more, for the HUD to follow the wave that has just started.
    world.Step(FRAME);
    EXPECT_TRUE(hud->bossWave->activeSelf());
    EXPECT_FALSE(hud->normalWave->activeSelf());
    EXPECT_FALSE(hud->bossHp->node()->activeSelf()) << "no boss bar after a lost boss fight";
    EXPECT_EQ(hud->txtWave->text, ScreenInGame::StageText(waves.waveData->level, waves.waveData->stage));

    const int32_t clicks = Player()->numberClickFightBoss;
    Press(*hud->btnEnterBoss);
    EXPECT_EQ(Player()->numberClickFightBoss, clicks + 1);
    // Entering the fight clears the lost state, so the marker and its invitation are no longer
    // called for.
    EXPECT_FALSE(Battle()->isLoseBossFight);
    EXPECT_EQ(waves.curWave, ScreenInGame::BOSS_WAVE);
    EXPECT_FALSE(hud->waveObj->activeSelf());
    // The boss bar comes after a delay, so checking right after the press would be too early.
    Step(ScreenInGame::BOSS_BAR_DELAY + 1);
    EXPECT_TRUE(hud->bossHp->node()->activeSelf());

    // A second boss loss leaves the hand away.
    hud->handBoss->SetActive(false);
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE, EventParam(nullptr, LoseType::Time));
    // The first loss has used up isFirstTimeLoseBoss, and the test does not set it again.
    EXPECT_FALSE(hud->handBoss->activeSelf());
}

namespace {
// Whether the laid-out rectangles of two nodes share any pixel.
bool Overlap(engine::Node& a, engine::Node& b) {
    // Corner 0 is the one with the smallest x and y and corner 2 the opposite one, so these two
    // are enough for upright rectangles.
    engine::Vector3 p[4], q[4];
    a.GetComponent<engine::RectTransform>()->GetWorldCorners(p);
    b.GetComponent<engine::RectTransform>()->GetWorldCorners(q);
    // The comparisons are strict, so rectangles that merely touch do not overlap: with one from 0
    // to 10 and the other from 10 to 20, 10 < 10 is false.
    return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
}
}  // namespace

// After a lost boss wave the marker shows one stage line and a BOSS button clear of the power
// box and the top bar; the invitation to fight again goes once the level is another.
TEST_F(HudGame, TheBossMarkerShowsOneStageLineClearOfItsNeighbours) {
    Drovik::WaveController& waves = *_BaseBehaviour::WaveController();
    Battle()->isFirstTimeLoseBoss = true;
    waves.curWave = ScreenInGame::BOSS_WAVE;
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_LOSE, EventParam(nullptr, LoseType::Time));
    ASSERT_TRUE(StepUntil([&] { return waves.curWave == 4 && !ui->ScreenLevelLose()->IsShow(); }, 8));
    world.Step(FRAME);
    // The marker has just been switched on, so its layout is brought up to date before the
    // rectangles are compared.
    engine::Canvas::ForceUpdateCanvases(world);
    ASSERT_TRUE(hud->bossWave->activeInHierarchy());
    EXPECT_TRUE(hud->txtWave2->node()->activeInHierarchy());
    // The HUD has two texts for the stage, and the one of the normal wave has to be hidden while
    // the marker shows its own.
    EXPECT_FALSE(hud->txtWave->node()->activeInHierarchy()) << "one stage line";
    engine::Node& boss = *hud->btnEnterBoss->node();
    EXPECT_FALSE(Overlap(boss, *hud->txtPower->node()->parent())) << "the power box";
    EXPECT_FALSE(Overlap(boss, *ui->txtLevel->node()->parent()->parent())) << "the admiral level";
    EXPECT_FALSE(Overlap(boss, *hud->txtLevel->node())) << "the level line";

    // Moves the HUD on to another level without playing there, which has to be enough to take the
    // invitation away.
    hud->SetWave(1, 2, 1);
    Step(2 * FRAME);
    EXPECT_FALSE(hud->bossSuggest->obj->activeSelf()) << "no invitation at another level";
}

// Headless: gold from the battle pays for clicked purchases and upgrades, which a later start
// of the level keeps; the replay button ends the level and the same level starts again.
TEST_F(HudGame, ALevelPlayedByClicksKeepsItsPurchasesAndTheReplayButtonStartsItAgain) {
    LevelReport& report = *GameScene::Report(world);
    Battle()->numSlotMergeShips = 20;
    const int fleet = Fleet();
    const int32_t attack = Battle()->shipUpgradeAtkCount;
    // Waits for both prices together, because the two purchases are made one after the other
    // without earning in between being relied on.
    ASSERT_TRUE(StepUntil([] { return Player()->gold >= BuyCost() + AtkCost(); }, 120)) << "the battle pays no gold";
    // Kills level the admiral up: its card popup and tutorial cover the HUD until closed.
    Step(1);
    // Closes whatever the level-ups have opened, and the second that follows lets the popups
    // finish closing before anything is pressed.
    ui->HideAllPopup();
    Step(1);
    ASSERT_TRUE(Player()->gold >= BuyCost() + AtkCost());
    Press(*hud->btnBuyShip);
    Press(*hud->btnUpAtk);
    EXPECT_EQ(Fleet(), fleet + 1);
    EXPECT_EQ(Battle()->shipUpgradeAtkCount, attack + 1);

    // The report counts the level starts, so a count one higher is the sign that the replay has
    // really begun.
    const int32_t started = report.started;
    const int32_t level = Player()->level;
    Press(*hud->btnRestart);
    ASSERT_TRUE(StepUntil([&] { return report.started == started + 1; }, 5));
    // A replay starts the same level again; moving on to the next one would show here.
    EXPECT_EQ(Player()->level, level);
    EXPECT_EQ(Fleet(), fleet + 1) << "the board stays with the player";
    EXPECT_EQ(Battle()->shipUpgradeAtkCount, attack + 1);
}

// ------------------------------------------------------------ the UI's listener

TEST_F(HudGame, TheCurrencyRefreshReachesTheSalvageHudOnlyInTheSalvageMode) {
    // A text made by the test stands in the salvage HUD's gem field, so any write to it can be
    // seen.
    engine::Text* salvageGem = world.CreateNode("SalvageGem")->AddComponent<engine::Text>();
    _BaseBehaviour::UISalvage()->txtGem = salvageGem;
    // Written directly and so without an event; the refresh raised by SetGold on the next line is
    // what carries the gems to the panels.
    Player()->gem = 1234;
    SetGold(BuyCost());
    EXPECT_EQ(ui->textGold->text, NumberHelper::ToStringValue(BuyCost()));
    EXPECT_FALSE(hud->btnBuyShip->IsGreyed()) << "the HUD's buttons follow in the same raise";
    ASSERT_NE(ui->ScreenPanelSummon()->txtGem.get(), nullptr);
    EXPECT_EQ(ui->ScreenPanelSummon()->txtGem->text, NumberHelper::ToStringValue(1234)) << "and the summon panel's gems";
    // Still empty in the main mode, although the same refresh has reached the other gem text.
    EXPECT_EQ(salvageGem->text, "");

    _BaseBehaviour::GameMode()->gameMode = GamePlayMode::Salvage;
    // Neither the gold nor the gems have changed since; the mode alone decides that this raise
    // reaches the salvage text.
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
    EXPECT_EQ(salvageGem->text, NumberHelper::ToStringValue(1234));
    // Back to the main mode, as the test found it.
    _BaseBehaviour::GameMode()->gameMode = GamePlayMode::Main;
}

TEST_F(HudGame, TheFirstLevelUpAlsoShowsItsTutorialAndNoLaterOneDoes) {
    Battle()->isLevelUpFirstTime = true;
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_UP);
    EXPECT_TRUE(ui->PopupLevelSelect()->IsShow());
    EXPECT_TRUE(ui->PopupLevelUpTut()->IsShow());
    // Cleared as soon as the tutorial is shown, which is what keeps it away at the second level-up
    // below.
    EXPECT_FALSE(Battle()->isLevelUpFirstTime);
    Step(1);
    ui->PopupLevelUpTut()->Hide();
    // Raised in place of a tap on a card, so the test doesn't depend on which cards were drawn.
    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_UP_STATS);
    Step(1);
    EXPECT_FALSE(ui->PopupLevelSelect()->IsShow()) << "a chosen card hides it";

    EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_UP);
    EXPECT_TRUE(ui->PopupLevelSelect()->IsShow());
    EXPECT_FALSE(ui->PopupLevelUpTut()->IsShow());
}

struct StartCase {
    const char* name;
    // Goes into the game's isHaveSuggestIAP switch; with it on, the start step leaves the pack
    // alone.
    bool suggestIap;
    bool bought;
    // 1 is a player's first session, and anything later makes a returning player.
    int32_t session;
    bool newDay;
    // Whether the captain pack is expected to be open after the start step.
    bool offered;
};

class StartStep : public HudGame, public ::testing::WithParamInterface<StartCase> {};

// The start step fills the HUD through the bus, restarts the boss hint after a lost boss fight
// and offers the captain pack to a returning player on a new day only.
TEST_P(StartStep, FillsTheHudRestartsTheBossHintAndOffersTheCaptainPack) {
    const StartCase& c = GetParam();
    // Closed first, so a popup left open from the scene's own start can't be mistaken for an offer
    // made by the call below.
    ui->PopupCaptainPack()->SetActive(false);
    _BaseBehaviour::Game()->isHaveSuggestIAP = c.suggestIap;
    Player()->isBoughtCaptainPack = c.bought;
    Player()->session = c.session;
    // A saved date of 0 lies on an earlier day, so today counts as new; the other branch stores
    // today's date and makes it the same day.
    if (c.newDay) _BaseBehaviour::TimeData()->saveData = 0;
    else _BaseBehaviour::TimeData()->SaveNewDate();
    Battle()->isLoseBossFight = true;
    BossSuggest& hint = *hud->bossSuggest;
    // Values that the restart has to change: the hint must go back to 0 and start counting, so
    // leaving it untouched fails both checks.
    hint.time = 30;
    hint.isCountingTime = false;
    // Emptied so that the text checked later must have been written by this start step.
    hud->txtSizeFleet->text.clear();

    const size_t from = recorder->events.size();
    // Runs the start step directly, now that the data of the case is in place.
    Controllers::Get<UIController>()->BehaviourStart();
    EXPECT_EQ(Raised(from, {EventName::UPGRADE_CHANGE, EventName::EXP_ADD, EventName::GAMEPLAY_UPDATE_SLOT_FLEET}),
              (std::vector<std::string>{"UPGRADE_CHANGE", "EXP_ADD", "GamePlay.UPDATE_SLOT_FLEET"}));
    // A gold action sends its number from 1 to 4 here. The empty parameter marks a plain refresh
    // that stands for no purchase, so no price moves on.
    EXPECT_TRUE(recorder->Last(EventName::UPGRADE_CHANGE)->param.p0.IsEmpty()) << "the level flow keeps its prices";
    EXPECT_EQ(hud->txtSizeFleet->text, std::to_string(Fleet()) + "/" + std::to_string(Battle()->numSlotMergeShips));
    EXPECT_EQ(hint.time, 0);
    EXPECT_TRUE(hint.isCountingTime);
    EXPECT_EQ(ui->PopupCaptainPack()->IsShow(), c.offered);
}

// The first case is the one that gets the offer. Each of the others differs from it in a single
// input, so a failure points to the condition that was not respected.
INSTANTIATE_TEST_SUITE_P(Hud, StartStep,
                         ::testing::Values(StartCase{"ReturningOnANewDay", false, false, 2, true, true},
                                           StartCase{"FirstSession", false, false, 1, true, false},
                                           StartCase{"SameDay", false, false, 2, false, false},
                                           StartCase{"PackBought", false, true, 2, true, false},
                                           StartCase{"SuggestionsOn", true, false, 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
