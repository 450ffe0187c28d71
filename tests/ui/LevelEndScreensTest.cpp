#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene/SceneSteps.h"
#include "battle/effects/VFXController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/AnimatorCatalog.h"
#include "engine/AudioLowPassFilter.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ManualClock.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SpriteCatalog.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/quests/MissionType.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "services/AdsMock.h"
#include "services/AdsStateData.h"
#include "services/IAdsService.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/ConfigLoader.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "state/StatType.h"
#include "state/StatUpgradeSaveData.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ShippedData.h"
#include "support/UiPress.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupSetting.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupUpgradeFleetSize.h"

using namespace Drovik;

namespace {

constexpr double FRAME = 1.0 / 60;

/// Rewarded advertisements stay open until the test answers them; interstitials close at once.
struct HeldAds : IAdsService {
    std::string GetInfo(AdsEnum) override { return "HeldAds"; }
    bool IsAcceptGDPR() override { return true; }
    // Results at the next dispatcher pump, as the mediation module delivers them.
    void Load(AdsEnum, Callback callback) override { AdsStateData::SafeInvoke(callback, AdsEventArgs::DONE); }
    void Show(AdsEnum type, Callback callback) override {
        if (type != AdsEnum::REWARD) {
            ++interstitials;
            AdsStateData::SafeInvoke(callback, AdsEventArgs::DONE);
            return;
        }
        open.push_back(std::move(callback));
    }
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum) override { return true; }
    void Hide(AdsEnum) override {}
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override { return 0; }
    /// Ends the oldest open advertisement as the mediation module does: watched to the end, its
    /// reward; closed early, no answer, only the hub's word that it closed.
    void Answer(bool rewarded) {
        Callback callback = std::move(open.front());
        open.erase(open.begin());
        if (rewarded && callback) callback(AdsEventArgs::DONE_NO_SKIP);
        if (ServicesController* hub = _BaseBehaviour::Services()) hub->onRewardAdClosed.Invoke();
    }

    std::vector<Callback> open;
    int interstitials = 0;
};

/// The game's UI as the scene builder makes it, over a bare battle group (its board has no
/// berths, so bought ships go to stock), with the shipped tables and pictures. No level flow
/// listens: what the screens raise stays on the recorder.
class EndScreens : public ::testing::Test {
protected:
    void SetUp() override {
        world.logSinks().SetStderr(false);
        engine::Random::Current().InitState(5);
        world.Local<engine::SpriteCatalog>().Load(ShippedDataText("sprites.json"), "sprites.json");
        world.Local<engine::AnimatorCatalog>().Load(ShippedDataText("animators.json"), "animators.json");
        scene.config = ConfigLoader(ConfigLoader::FromFolder(TIDEWAR_DATA_DIR)).Load();
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            group = root->AddChild("GamePlay")->AddComponent<GamePlayGroup>();
            SceneSteps::AddScreens(*root);
        });
        // As the game's start does: the stat upgrades get their entries.
        BattleData().InitFirstTime();
        ui = Pool::Get<UIGroup>();
        lose = ui->ScreenLevelLose();
        win = ui->ScreenLevelWin();
        // The consent form settles first: the hub then puts in the mediation module, which the
        // test's advertisement service replaces.
        Step(1);
        UseAds(held);
        // No interstitial cool-down from the start-up.
        scene.services->lastFullAdsTime = -1;
    }

    void UseAds(std::shared_ptr<IAdsService> service) { scene.services->SetAds(std::move(service)); }
    void Step(double seconds, double frame = FRAME) {
        for (double t = 0; t < seconds - 1e-9; t += frame) world.Step(frame);
    }
    void PressAt(engine::Button& button) {
        scenetest::PressAt(world, *ui->node()->GetComponent<engine::Canvas>(), *button.node());
    }
    /// The scene's offer lists narrowed; an offer left out of them stays hidden.
    void Offers(std::vector<engine::Ref<engine::Button>> atk, std::vector<engine::Ref<engine::Button>> ship) {
        for (const auto& button : {lose->btnGet1Atk, lose->btnGet5Atk, lose->btnGet1Ship, lose->btnGet2Ship})
            button->node()->SetActive(false);
        lose->listBtnAtk = std::move(atk);
        lose->listBtnShip = std::move(ship);
    }
    int Raised(std::string_view name) const { return scene.recorder->Count(name); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->node()->activeInHierarchy(); }
    /// A fleet below its size less two: the last ship offer is never drawn.
    void SmallFleet() { BattleData().dictSaveMergeShip.clear(); }
    void FullFleet() {
        auto& board = BattleData().dictSaveMergeShip;
        board.clear();
        for (int32_t slot = 0; slot < BattleData().numSlotMergeShips; ++slot) board[slot] = 1;
    }
    static PlayerSecret& Player() { return *_BaseBehaviour::PlayerData(); }
    static BattleSaveData& BattleData() { return *_BaseBehaviour::BattleData(); }
    static int32_t AtkLevel() { return BattleData().GetStats(StatType::Atk)->level; }
    /// The names raised from `from` on, of those the upgrades and the close raise.
    std::vector<std::string> UpgradeEvents(size_t from) const {
        std::vector<std::string> names;
        for (size_t i = from; i < scene.recorder->events.size(); ++i) {
            const std::string& name = scene.recorder->events[i].name;
            for (std::string_view watched :
                 {EventName::UPGRADE_CHANGE, EventName::GAMEPLAY_UP_STATS, EventName::SAVE_DATA,
                  EventName::GAMEPLAY_UPDATE_QUEST, EventName::GAMEPLAY_UPDATE_SLOT_FLEET, EventName::GAMEPLAY_END_LEVEL_ADS})
                if (name == watched) names.push_back(name);
        }
        return names;
    }

    engine::World world{std::make_shared<engine::ManualClock>()};
    scenetest::GameScene scene;
    std::shared_ptr<HeldAds> held = std::make_shared<HeldAds>();
    GamePlayGroup* group = nullptr;
    UIGroup* ui = nullptr;
    ScreenLevelLose* lose = nullptr;
    ScreenLevelWin* win = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- the lose screen's count

TEST_F(EndScreens, TheCountShowsWholeSecondsAndClosesOnTheFirstFrameAtOrBelowZero) {
    struct Case {
        float maxTime;
        int closingFrame;  // frames of 0.25 s
        std::vector<std::string> texts;
    };
    // 0.5 s reaches 0 exactly on the third frame; 0.6 s passes below 0 on the fourth.
    for (const Case& c : {Case{0.5f, 3, {"0", "0", "0"}}, Case{0.6f, 4, {"0", "0", "0", "0"}},
                          Case{2.0f, 9, {"2", "1", "1", "1", "1", "0", "0", "0", "0"}}}) {
        const int before = Raised(EventName::GAMEPLAY_END_LEVEL_ADS);
        lose->maxTime = c.maxTime;
        lose->SetData(LoseType::Time);
        EXPECT_EQ(lose->txtLose->text, "Time\u2019s Up");
        for (int frame = 1; frame <= c.closingFrame; ++frame) {
            ASSERT_TRUE(lose->IsShow()) << c.maxTime << " closed early, frame " << frame;
            world.Step(0.25);
            EXPECT_EQ(lose->txtTime->text, "(Auto close in <color=green>" + c.texts[static_cast<size_t>(frame - 1)] + ")")
                << c.maxTime << " frame " << frame;
        }
        EXPECT_FALSE(lose->IsShow()) << c.maxTime;
        EXPECT_FALSE(lose->isCountingTime);
        world.Step(0.25);
        EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), before + 1) << "one end of level per showing";
    }
    lose->SetData(LoseType::Dead);
    EXPECT_EQ(lose->txtLose->text, "Admiral Ship has been sunk!");
}

// ---------------------------------------------------------------- the offer draw

TEST_F(EndScreens, TheOfferDrawAlwaysShowsOneEntryZeroAndEndsOnShortLists) {
    const std::vector<engine::Ref<engine::Button>> atk = lose->listBtnAtk;
    const std::vector<engine::Ref<engine::Button>> ship = lose->listBtnShip;
    ASSERT_EQ(atk.size(), 2u);
    ASSERT_EQ(ship.size(), 2u);
    struct Case {
        const char* name;
        std::vector<engine::Ref<engine::Button>> atk, ship;
        bool enoughFleet;
        engine::Ref<engine::Button> atkShown, shipShown;
    };
    const Case cases[] = {
        // A small fleet never draws the last ship entry, so the attack draw must give entry 1.
        {"small fleet", atk, ship, false, atk[1], ship[0]},
        // One entry each: no draw at all, both entries 0.
        {"one entry each", {atk[0]}, {ship[0]}, true, atk[0], ship[0]},
        {"one attack entry", {atk[0]}, ship, false, atk[0], ship[0]},
        {"small fleet, one ship entry", atk, {ship[0]}, false, atk[1], ship[0]},
    };
    for (const Case& c : cases) {
        Offers(c.atk, c.ship);
        if (c.enoughFleet) FullFleet();
        else SmallFleet();
        for (int showing = 0; showing < 20; ++showing) {
            lose->Show();
            for (const auto& button : c.atk) EXPECT_EQ(Shown(button), button == c.atkShown) << c.name;
            for (const auto& button : c.ship) EXPECT_EQ(Shown(button), button == c.shipShown) << c.name;
            lose->Hide();
            Step(FRAME);
        }
    }
    // A full fleet draws both pairs; in each, one of the two offers is entry 0 of its list.
    Offers(atk, ship);
    FullFleet();
    int secondShip = 0;
    for (int showing = 0; showing < 40; ++showing) {
        lose->Show();
        EXPECT_NE(Shown(atk[1]), Shown(ship[1])) << "exactly one offer is an entry 0";
        EXPECT_NE(Shown(atk[0]), Shown(atk[1]));
        secondShip += Shown(ship[1]) ? 1 : 0;
        lose->Hide();
        Step(FRAME);
    }
    EXPECT_GT(secondShip, 0);
    EXPECT_LT(secondShip, 40);
    // Empty lists show nothing and do not stop the screen.
    lose->listBtnAtk.clear();
    lose->listBtnShip.clear();
    lose->Show();
    EXPECT_TRUE(lose->IsShow());
}

// ---------------------------------------------------------------- the offers

TEST_F(EndScreens, ThePaidAttackOfferPaysAndClosesAndWithoutGoldGrantsOnlyInTheReward) {
    SmallFleet();
    // With only the paid attack offer in its list, it is the one shown.
    Offers({lose->btnGet1Atk}, lose->listBtnShip);
    Player().gold = 1000;
    const int32_t level = AtkLevel();
    const int32_t count = BattleData().shipUpgradeAtkCount;
    lose->SetData(LoseType::Dead);
    EXPECT_EQ(lose->txtUpAtkCost->text, "11");
    EXPECT_FALSE(lose->adsAtk->activeSelf());
    size_t from = scene.recorder->events.size();
    PressAt(*lose->btnGet1Atk);
    EXPECT_EQ(AtkLevel(), level + 1);
    EXPECT_EQ(Player().gold, 989);
    EXPECT_EQ(BattleData().shipUpgradeAtkCount, count + 1);
    EXPECT_EQ(UpgradeEvents(from), (std::vector<std::string>{"GamePlay.UP_STATS", "UPGRADE_CHANGE", "GamePlay.UP_STATS",
                                                             "SAVE_DATA", "GamePlay.UPDATE_QUEST",
                                                             "GamePlay.END_LEVEL_ADS"}));
    const RaisedEvent* change = scene.recorder->Last(EventName::UPGRADE_CHANGE);
    EXPECT_EQ(change->param.p0.GetInt(), ScreenLevelLose::UPGRADE_ATK);
    EXPECT_EQ(scene.recorder->Last(EventName::GAMEPLAY_UPDATE_QUEST)->param.p0.Get<MissionType>(MissionType::DEFEAT),
              MissionType::ENHANCEATK);
    EXPECT_FALSE(lose->IsShow());

    // Without the gold: the advertisement starts and the screen closes at once; the level
    // comes with the reward only.
    Player().gold = 5;
    Step(FRAME);
    lose->SetData(LoseType::Dead);
    EXPECT_TRUE(lose->adsAtk->activeSelf());
    PressAt(*lose->btnGet1Atk);
    EXPECT_FALSE(lose->IsShow());
    ASSERT_EQ(held->open.size(), 1u);
    EXPECT_EQ(AtkLevel(), level + 1);
    held->Answer(true);
    EXPECT_EQ(AtkLevel(), level + 2);
    EXPECT_EQ(Player().gold, 5) << "granted, not bought";
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 2);
}

TEST_F(EndScreens, ACancelledAdvertisementKeepsTheCountRunningAndGrantsNothing) {
    SmallFleet();
    // Scene data decides the lists: the advertisement ship offer first, so it is the one shown.
    Offers(lose->listBtnAtk, {lose->btnGet2Ship, lose->btnGet1Ship});
    const size_t stock = BattleData().dictSaveMergeShip.size();
    lose->SetData(LoseType::Dead);
    ASSERT_TRUE(Shown(lose->btnGet2Ship));
    Step(1);
    PressAt(*lose->btnGet2Ship);
    ASSERT_EQ(held->open.size(), 1u);
    PressAt(*lose->btnGet2Ship);
    EXPECT_EQ(held->open.size(), 1u) << "a press while the advertisement is open does nothing";
    held->Answer(false);
    Step(FRAME);
    EXPECT_TRUE(lose->IsShow());
    EXPECT_TRUE(lose->isCountingTime);
    EXPECT_EQ(BattleData().dictSaveMergeShip.size(), stock);
    const float left = lose->time;
    Step(1);
    EXPECT_NEAR(lose->time, left - 1, 0.02) << "the count runs on";
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 0);
    Step(3.1);
    EXPECT_FALSE(lose->IsShow()) << "the count closes it";
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 1);
}

TEST_F(EndScreens, OneEndOfLevelPerShowingAndALateRewardStillGrants) {
    SmallFleet();  // the five-attack advertisement is shown
    const int32_t level = AtkLevel();
    lose->SetData(LoseType::Dead);
    ASSERT_TRUE(Shown(lose->btnGet5Atk));
    PressAt(*lose->btnGet5Atk);
    ASSERT_EQ(held->open.size(), 1u);
    // The count closes the screen while the advertisement plays; the retry button and a second
    // close change nothing.
    Step(ScreenLevelLose::AUTO_CLOSE + 0.2);
    EXPECT_FALSE(lose->IsShow());
    lose->Hide();
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 1);
    // The next showing is open when the late reward arrives: it grants, and closes nothing.
    lose->SetData(LoseType::Dead);
    held->Answer(true);
    EXPECT_EQ(AtkLevel(), level + ScreenLevelLose::ADS_ATK_UPGRADES);
    EXPECT_TRUE(lose->IsShow());
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 1);
    PressAt(*lose->btnRetry);
    EXPECT_FALSE(lose->IsShow());
    Step(1);
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 2);
}

TEST_F(EndScreens, TheShipOffersBuyGrantOrOpenTheFleetPopup) {
    SmallFleet();
    Offers(lose->listBtnAtk, {lose->btnGet1Ship});
    Player().gold = 1000;
    const BigInteger price = BattleData().buyShipCost;
    const int32_t bought = BattleData().buyShipCount;
    lose->SetData(LoseType::Dead);
    EXPECT_EQ(lose->txtUpShipCost->text, NumberHelper::ToStringValue(price));
    size_t from = scene.recorder->events.size();
    PressAt(*lose->btnGet1Ship);
    EXPECT_EQ(BattleData().dictSaveMergeShip.size(), 1u);
    EXPECT_EQ(Player().gold, BigInteger(1000) - price);
    EXPECT_EQ(BattleData().buyShipCount, bought + 1);
    EXPECT_EQ(UpgradeEvents(from), (std::vector<std::string>{"UPGRADE_CHANGE", "GamePlay.UP_STATS",
                                                             "GamePlay.UPDATE_SLOT_FLEET", "GamePlay.UPDATE_QUEST",
                                                             "GamePlay.END_LEVEL_ADS"}));
    EXPECT_EQ(scene.recorder->Last(EventName::UPGRADE_CHANGE)->param.p0.GetInt(), ScreenLevelLose::UPGRADE_SHIP);

    // The two-ship advertisement: both ships in the reward, then the close.
    Offers(lose->listBtnAtk, {lose->btnGet2Ship});
    Step(FRAME);
    lose->SetData(LoseType::Dead);
    PressAt(*lose->btnGet2Ship);
    EXPECT_TRUE(lose->IsShow());
    held->Answer(true);
    EXPECT_EQ(BattleData().dictSaveMergeShip.size(), 3u);
    EXPECT_EQ(Player().gold, BigInteger(1000) - price) << "granted, not bought";
    EXPECT_FALSE(lose->IsShow());

    // A full fleet: the paid offer opens the fleet-size popup and buys nothing.
    Offers(lose->listBtnAtk, {lose->btnGet1Ship});
    FullFleet();
    Step(FRAME);
    lose->SetData(LoseType::Dead);
    PressAt(*lose->btnGet1Ship);
    EXPECT_EQ(BattleData().dictSaveMergeShip.size(), static_cast<size_t>(BattleData().numSlotMergeShips));
    EXPECT_TRUE(ui->PopupUpgradeFleet()->IsShow());
    EXPECT_FALSE(lose->IsShow());
}

TEST_F(EndScreens, TheShopButtonShowsPastQuestTwelveAndOpensTheSummonPanel) {
    for (const int32_t quest : {12, 13}) {
        Player().questId = quest;
        lose->SetData(LoseType::Dead);
        EXPECT_EQ(Shown(lose->btnShop), quest > 12) << quest;
        EXPECT_EQ(lose->lockShop->activeSelf(), quest <= 12) << quest;
        lose->Hide();
        Step(FRAME);
    }
    lose->SetData(LoseType::Dead);
    PressAt(*lose->btnShop);
    ScreenPanelSummon* panel = ui->ScreenPanelSummon();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(panel->node()->activeInHierarchy()) << "its container is the open tab";
    EXPECT_FALSE(lose->IsShow());
    EXPECT_EQ(Raised(EventName::GAMEPLAY_END_LEVEL_ADS), 3);
}

TEST_F(EndScreens, TheFirstLossOfTheDayOffersThePackOnlyToNoAdsBuyersWithTheSwitchOn) {
    struct Case {
        bool boughtNoAds, suggest, firstLoss, popup;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, true, false},
                          Case{true, true, false, false}}) {
        Player().isBoughtNoAds = c.boughtNoAds;
        _BaseBehaviour::Game()->isHaveSuggestIAP = c.suggest;
        _BaseBehaviour::TimeData()->isLoseFirstTime = c.firstLoss;
        lose->SetData(LoseType::Dead);
        lose->Hide();
        Step(0.5);
        EXPECT_EQ(ui->PopupSuggestPack1()->IsShow(), c.popup);
        EXPECT_FALSE(_BaseBehaviour::TimeData()->isLoseFirstTime) << "cleared either way";
        ui->PopupSuggestPack1()->Hide();
        Step(0.5);
    }
}

// ---------------------------------------------------------------- the win flow

TEST_F(EndScreens, TheWinFlowRunsInRealTimeAndLeadsOnInEveryVariant) {
    auto ads = std::make_shared<AdsMock>(true);
    UseAds(ads);
    struct Case {
        int32_t sfaVer, level;
        bool interstitial;
    };
    // Below level 7 and in the first variant straight on; from 7 in the second an interstitial
    // first; any other variant plays as the first (logged).
    for (const Case& c : {Case{2, 6, false}, Case{2, 7, true}, Case{1, 7, false}, Case{3, 7, false}, Case{0, 9, false}}) {
        SCOPED_TRACE(testing::Message() << "sfaVer " << c.sfaVer << " level " << c.level);
        LogCapture log(world);
        _BaseBehaviour::Game()->sfaVer = c.sfaVer;
        Player().level = c.level;
        scene.services->lastFullAdsTime = -1;
        const int shows = ads->showCount();
        scene.recorder->events.clear();
        // The battle stands still; the screen does not.
        engine::Time::SetTimeScale(0, "test");
        const double start = engine::Time::realtimeSinceStartup();
        win->Show();
        ASSERT_TRUE(win->IsShow());
        Step(4);
        engine::Time::SetTimeScale(1, "test");
        const RaisedEvent* sound = scene.recorder->Last(EventName::SOUND_WIN);
        ASSERT_NE(sound, nullptr);
        EXPECT_NEAR(sound->realTime - start, ScreenLevelWin::STEP_DELAY, 2 * FRAME);
        EXPECT_EQ(scene.recorder->Count(EventName::HEAVY_HAPTIC), 1);
        ASSERT_EQ(scene.recorder->Count(EventName::GAMEPLAY_NEW_GAME), 1);
        EXPECT_NEAR(scene.recorder->Last(EventName::GAMEPLAY_NEW_GAME)->realTime - start,
                    2 * ScreenLevelWin::STEP_DELAY, 3 * FRAME);
        EXPECT_EQ(ads->showCount() - shows, c.interstitial ? 1 : 0);
        EXPECT_EQ(scene.recorder->Count(EventName::SERVICE_ON_SFA_DONE), c.interstitial ? 1 : 0);
        EXPECT_EQ(log.Count(engine::LogKind::Warning, "is neither 1 nor 2"), c.sfaVer != 1 && c.sfaVer != 2 ? 1 : 0);
        EXPECT_FALSE(win->IsShow()) << "the banner's end hides the screen";
    }
}

// ---------------------------------------------------------------- the music filter

TEST(AmbientMuffle, AScreenOtherThanTheHudMufflesTheMusicWhileItIsOpen) {
    engine::World world{std::make_shared<engine::ManualClock>()};
    world.logSinks().SetStderr(false);
    scenetest::GameScene scene;
    Drovik::VFXController* vfx = nullptr;
    scene.Load(world, [&](engine::World&, engine::Node* root) {
        vfx = root->AddChild("VFX")->AddComponent<Drovik::VFXController>();
        vfx->audioLowPassFilter = vfx->node()->AddComponent<engine::AudioLowPassFilter>();
        SceneSteps::AddScreens(*root);
    });
    UIGroup* ui = Pool::Get<UIGroup>();
    const engine::AudioLowPassFilter& filter = *vfx->audioLowPassFilter;
    world.Step(FRAME);
    ASSERT_TRUE(ui->ScreenInGame()->node()->activeInHierarchy());
    EXPECT_FLOAT_EQ(filter.cutoffFrequency, Drovik::VFXController::OPEN_CUTOFF) << "the HUD is open and does not muffle";
    for (ScreenUI* screen : {static_cast<ScreenUI*>(ui->ScreenLevelLose()), static_cast<ScreenUI*>(ui->ScreenLevelWin()),
                             static_cast<ScreenUI*>(ui->PopupSetting())}) {
        screen->Show();
        world.Step(FRAME);
        EXPECT_FLOAT_EQ(filter.cutoffFrequency, Drovik::VFXController::AMBIENT_CUTOFF);
        screen->SetActive(false);
        world.Step(FRAME);
        EXPECT_FLOAT_EQ(filter.cutoffFrequency, Drovik::VFXController::OPEN_CUTOFF);
    }
}
