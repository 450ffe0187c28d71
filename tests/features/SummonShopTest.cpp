/*
 * Plays gear, aircraft and ammunition summons by raised events and by button presses, and checks
 * inventory, counters, widgets and the order of events. SummonShop fills the config in its
 * constructor, and Load() builds the scene. Tests then edit the live records from the Pool and
 * call panel->UpdateUI() to refresh the blocks, while scene.recorder keeps the events raised
 * since. The last test ends a child process at each event of a paid press and reopens its store,
 * to show that payment, items and counters are saved together.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IEventListener.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SqlitePrefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "features/aircraft/AircraftConfig.h"
#include "features/dailyquest/DailyQuestType.h"
#include "features/equipment/BaseFighterData.h"
#include "features/equipment/GearConfig.h"
#include "features/quests/MissionType.h"
#include "features/shop/ShopController.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/ShopSummonConfig.h"
#include "features/shop/SummonAircraft.h"
#include "features/shop/SummonAmmunition.h"
#include "features/shop/SummonGear.h"
#include "modes/Game.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "services/AdsMock.h"
#include "services/ServicesController.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/SimulatedAds.h"
#include "support/LogCapture.h"
#include "support/OddsRow.h"
#include "support/TempFolder.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupSummonInfo.h"

using namespace Drovik;
using engine::LogKind;
using scenetest::GameScene;

namespace {

// The item gets a single level row, for level 1. emplace_back() returns the new row, so its level
// can be set in the same statement.
template <class Item>
Item MakeItem(int32_t id, Grade grade) {
    Item item;
    item.id = id;
    item.grade = grade;
    item.levels.emplace_back().level = 1;
    return item;
}

// The widgets of one block, made before the scene activates so that the block wires them.
template <class Block>
Block* MakeBlock(engine::Node* parent, const char* name) {
    engine::Node* node = parent->AddChild(name);
    auto* block = node->AddComponent<Block>();
    auto button = [node](const char* child) { return engine::Ref<engine::Button>(node->AddChild(child)->AddComponent<engine::Button>()); };
    auto text = [node](const char* child) { return engine::Ref<engine::Text>(node->AddChild(child)->AddComponent<engine::Text>()); };
    block->btnSumX11 = button("X11");
    block->btnSumX35 = button("X35");
    // Starts the advertisement summon. Its size comes from the record and not from the 35 in the
    // name.
    block->btnSumX35Free = button("Free");
    block->btnInfo = button("Info");
    block->txtLevel = text("Level");
    block->txtExp = text("Exp");
    block->txtSummonAds = text("Ads");
    block->txtFreeSummonAds = text("AdsLeft");
    block->bar = engine::Ref<engine::Image>(node->AddChild("Bar")->AddComponent<engine::Image>());
    return block;
}

bool Shown(const engine::Ref<engine::Button>& button) { return button->node()->activeSelf(); }

// A summoned item adds one shard, whether it is new or already owned, so starting from an empty
// inventory the total equals the number of items summoned.
int32_t Shards(const std::vector<std::shared_ptr<ItemSaveData>>& owns) {
    int32_t total = 0;
    for (const auto& item : owns) total += item->shard;
    return total;
}

// The summon shop with its panel and popups: level 1 draws Rare only, level 2 Epic only.
struct SummonShop {
    SummonShop() {
        world.logSinks().SetStderr(false);
        // Fixed seeds make the draws the same on each run.
        engine::Random::Current().InitState(3);
        engine::Random::Current().SetSeedSource(3);
        // Two Rare weapons let a test see different picks within one grade. Weapons and armours
        // both cover Rare and Epic, the grades the odds below can draw.
        gear->weapons = {MakeItem<GearData>(0, Grade::Rare), MakeItem<GearData>(1, Grade::Rare),
                         MakeItem<GearData>(2, Grade::Epic)};
        gear->armors = {MakeItem<GearData>(0, Grade::Rare), MakeItem<GearData>(1, Grade::Epic)};
        // The Common aircraft is out of reach of the odds below, and aircraft 1 is the only Rare
        // one, so a level 1 aircraft summon has a known result.
        aircraft->aircrafts = {MakeItem<AircraftData>(0, Grade::Common), MakeItem<AircraftData>(1, Grade::Rare),
                               MakeItem<AircraftData>(2, Grade::Epic)};
        // A row's exp is what it takes to enter its level: row 2's 11 lifts the summon from level
        // 1 to 2. The list holds the chances by grade, with Rare third and Epic fourth.
        summon->rarityRateDatas = {OddsRow(1, 0, {0, 0, 1}), OddsRow(2, 11, {0, 0, 0, 1}), OddsRow(3, 20, {0, 0, 0, 1})};
        tap->rates = {OddsRow(1, 30, {1}), OddsRow(2, 60, {1})};  // the ammunition row holds the exp that leaves it
        // The config shares these tables with the fixture, so a test can change a row after Load()
        // and the shop sees it.
        scene.config->shopSummonConfig = summon;
        scene.config->tapDamgeConfig = tap;
        scene.config->dataConfig = std::make_shared<DataConfig>();
        scene.config->dataConfig->gearConfig = gear;
        scene.config->dataConfig->aircraftConfig = aircraft;
    }

    /// `more` adds members of the test's own below the event controller's node.
    void Load(const std::function<void(engine::Node* root)>& more = {}) {
        scene.Load(world, [&](engine::World&, engine::Node* root) {
            // Runs before the other nodes are added, so a listener added by `more` stands ahead of
            // the shop's.
            if (more) more(root);
            shop = root->AddChild("Shop")->AddComponent<ShopController>();
            engine::Node* uiNode = root->AddChild("UI");
            ui = uiNode->AddComponent<UIGroup>();
            auto* screen = uiNode->AddChild("ScreenShop")->AddComponent<ScreenShop>();
            engine::Node* panelNode = screen->node()->AddChild("PanelSummon");
            panel = panelNode->AddComponent<ScreenPanelSummon>();
            screen->screenPanelSummon = panel;
            gearBlock = MakeBlock<SummonGear>(panelNode, "Gear");
            aircraftBlock = MakeBlock<SummonAircraft>(panelNode, "Aircraft");
            ammunitionBlock = MakeBlock<SummonAmmunition>(panelNode, "Ammunition");
            ammunitionBlock->lockObj = panelNode->AddChild("Lock");
            ammunitionBlock->fullObj = panelNode->AddChild("Full");
            panel->summonGear = gearBlock;
            panel->summonAircraft = aircraftBlock;
            panel->summonAmmunition = ammunitionBlock;
            popup = uiNode->AddChild("PopupSummon")->AddComponent<PopupSummon>();
            info = uiNode->AddChild("PopupSummonInfo")->AddComponent<PopupSummonInfo>();
        });
        // One frame is run, then the popup is hidden and the recorder emptied, so a test sees only
        // what it caused itself.
        world.Step(1.0 / 60);
        popup->Hide();
        scene.recorder->events.clear();
    }

    // Looked up in the Pool and dereferenced on each call, so these three accessors may be used
    // only after Load().
    ShopSaveData& record() { return *Pool::Get<ShopSaveData>(); }
    PlayerSecret& player() { return *Pool::Get<PlayerSecret>(); }
    BattleSaveData& battle() { return *Pool::Get<BattleSaveData>(); }
    int32_t GearShards() { return Shards(battle().weaponOwns) + Shards(battle().armorOwns); }
    void Raise(std::string_view name, EventParam param) { EventController::RaiseEvent(name, std::move(param)); }

    // Declared first because `log` is constructed from it; being first, it is also destroyed last.
    engine::World world;
    LogCapture log{world};
    GameScene scene;
    std::shared_ptr<GearConfig> gear = std::make_shared<GearConfig>();
    std::shared_ptr<AircraftConfig> aircraft = std::make_shared<AircraftConfig>();
    std::shared_ptr<ShopSummonConfig> summon = std::make_shared<ShopSummonConfig>();
    std::shared_ptr<TapDamgeConfig> tap = std::make_shared<TapDamgeConfig>();
    ShopController* shop = nullptr;
    UIGroup* ui = nullptr;
    ScreenPanelSummon* panel = nullptr;
    SummonGear* gearBlock = nullptr;
    SummonAircraft* aircraftBlock = nullptr;
    SummonAmmunition* ammunitionBlock = nullptr;
    PopupSummon* popup = nullptr;
    PopupSummonInfo* info = nullptr;
};

// The shop is kept apart from the gtest fixture so that the save test can build several of them
// itself, one after another.
class SummonScene : public ::testing::Test, public SummonShop {};

}  // namespace

// ---------------------------------------------------------------- the summon events

TEST_F(SummonScene, AGearSummonFillsTheInventoryShowsTheItemsAndReportsInOrder) {
    Load();
    Raise(EventName::SUMMON_GEAR, EventParam(nullptr, 11));

    EXPECT_EQ(GearShards(), 11) << "every item is in the inventory";
    ASSERT_EQ(popup->items.size(), 11u);
    EXPECT_TRUE(popup->node()->activeSelf());
    EXPECT_EQ(popup->summonType, SummonType::Gear);
    for (const ItemSummonData& item : popup->items) EXPECT_EQ(item.typeSum, SummonType::Gear);
    EXPECT_GT(panel->refreshCount, 0);
    EXPECT_TRUE(panel->node()->activeSelf()) << "the panel is shown afresh";
    EXPECT_EQ(record().gearSummonCount, 11);

    // The whole list is compared, so an additional event fails the test as much as a wrong order.
    // The summon comes last because its handler raises the other three while the summon is still
    // on its way to the recorder.
    EXPECT_EQ(scene.recorder->Names(),
              (std::vector<std::string>{std::string(EventName::GAMEPLAY_UP_STATS), std::string(EventName::GAMEPLAY_UPDATE_QUEST),
                                        std::string(EventName::DAILY_QUEST_UPDATE),
                                        std::string(EventName::SUMMON_GEAR)}))
        << "the handler's events reach the recorder, the last listener, before the summon itself";
    const RaisedEvent* quest = scene.recorder->Last(EventName::GAMEPLAY_UPDATE_QUEST);
    EXPECT_EQ(quest->param.p0.GetInt(), static_cast<int32_t>(MissionType::GEAR));
    EXPECT_TRUE(quest->param.p1.IsEmpty());
    const RaisedEvent* daily = scene.recorder->Last(EventName::DAILY_QUEST_UPDATE);
    EXPECT_EQ(daily->param.p0.GetInt(), static_cast<int32_t>(DailyQuestType::SUMMON));
    EXPECT_EQ(daily->param.p1.GetInt(), 11);
}

TEST_F(SummonScene, AnAircraftSummonGivesAircraftNewAtOneShardOwnedGainingOne) {
    Load();
    battle().AddAircraftItem(1, 1);  // owned before: one shard
    Raise(EventName::SUMMON_AIRCRAFT, EventParam(nullptr, 3));

    ASSERT_EQ(popup->items.size(), 3u);
    EXPECT_EQ(popup->summonType, SummonType::Aircraft);
    for (const ItemSummonData& item : popup->items)
        EXPECT_EQ(item, (ItemSummonData{1, GearType::None, SummonType::Aircraft})) << "the only Rare aircraft";
    ASSERT_EQ(battle().aircraftOwns.size(), 1u);
    // One shard from before plus three summoned.
    EXPECT_EQ(battle().aircraftOwns[0]->shard, 4);
    EXPECT_EQ(battle().aircraftOwns[0]->level, 1);
    EXPECT_TRUE(battle().weaponOwns.empty());
    EXPECT_EQ(record().aircraftSummonCount, 3);
    EXPECT_EQ(record().gearSummonCount, 0);
    EXPECT_EQ(scene.recorder->Last(EventName::GAMEPLAY_UPDATE_QUEST)->param.p0.GetInt(),
              static_cast<int32_t>(MissionType::AIRCRAFT));

    // At level 2 only Epic is drawn, which leaves aircraft 2 as the single possible result.
    Pool::Get<ShopSaveData>()->aircraftSummonLvl = 2;
    Raise(EventName::SUMMON_AIRCRAFT, EventParam(nullptr, 1));
    ASSERT_EQ(battle().aircraftOwns.size(), 2u);
    EXPECT_EQ(battle().aircraftOwns[1]->id, 2);
    EXPECT_EQ(battle().aircraftOwns[1]->shard, 1) << "a new aircraft arrives with one shard";
}

TEST_F(SummonScene, TheSummonLevelRisesOnceAtItsThresholdAndStopsAtTheLastRow) {
    // `level2Exp` is written into row 2 of the odds, so each case sets its own threshold for
    // leaving level 1.
    struct Case {
        const char* name;
        int32_t level, exp, level2Exp, quantity;
        int32_t wantLevel, wantExp;
    };
    // In the first case 0 + 11 reaches 11: level 2, exp 0. In the second, 11 is below 12 and is
    // kept. In the third, 35 would cover 11 and then row 3's 20, yet only one level is gained and
    // the remaining 24 are lost. In the fourth there is no row after 3, so the exp just grows, 5 +
    // 35 = 40.
    const std::vector<Case> cases = {
        {"x11 reaching an exp of 11", 1, 0, 11, 11, 2, 0},
        {"x11 one short of 12", 1, 0, 12, 11, 1, 11},
        {"x35 across two thresholds: one level, surplus dropped", 1, 0, 11, 35, 2, 0},
        {"at the last row the level stays", 3, 5, 11, 35, 3, 40},
    };
    Load();
    for (const Case& c : cases) {
        summon->rarityRateDatas[1].exp = c.level2Exp;
        // Level and exp are set anew for each case, so no case depends on the one before.
        record().gearSummonLvl = c.level;
        record().gearSummonExp = c.exp;
        Raise(EventName::SUMMON_GEAR, EventParam(nullptr, c.quantity));
        EXPECT_EQ(record().gearSummonLvl, c.wantLevel) << c.name;
        EXPECT_EQ(record().gearSummonExp, c.wantExp) << c.name;
    }
    // These texts show the state left by the last case, level 3 with no row to follow.
    EXPECT_EQ(gearBlock->txtLevel->text, "Level: 3");
    EXPECT_EQ(gearBlock->txtExp->text, "MAX") << "no next level: the block says so";
    EXPECT_FLOAT_EQ(gearBlock->bar->fillAmount(), 1.0f);

    // Back on level 1, the block measures against row 2 again, whose exp the last case left at 11.
    record().gearSummonLvl = 1;
    record().gearSummonExp = 4;
    panel->UpdateUI();
    EXPECT_EQ(gearBlock->txtExp->text, "4/11");
    EXPECT_NEAR(gearBlock->bar->fillAmount(), 4.0f / 11, 1e-6);
}

TEST_F(SummonScene, ASummonWithoutAPositiveQuantityIsIgnored) {
    Load();
    // Zero, a negative number and a parameter with no quantity at all. Three parameters on two
    // events make the six raises and six warnings expected below.
    for (EventParam param : {EventParam(nullptr, 0), EventParam(nullptr, -4), EventParam()}) {
        Raise(EventName::SUMMON_GEAR, param);
        Raise(EventName::SUMMON_AIRCRAFT, param);
    }
    EXPECT_EQ(GearShards(), 0);
    EXPECT_TRUE(battle().aircraftOwns.empty());
    EXPECT_EQ(record().gearSummonCount, 0);
    EXPECT_EQ(record().aircraftSummonCount, 0);
    EXPECT_EQ(scene.recorder->events.size(), 6u) << "only the six raises themselves";
    EXPECT_EQ(log.Count(LogKind::Warning, "without a positive quantity"), 6);
}

TEST_F(SummonScene, FixedGradePicksLeaveTheInventoryAlone) {
    Load();
    // The last argument is the seed. With seed 7 the four picks are the same item, and the next
    // call gets that item again although its count and fourth argument differ.
    const auto seeded = shop->GetRandomGearByRarity(GearType::Weapon, 4, Grade::Rare, 5, 7);
    ASSERT_EQ(seeded.size(), 4u);
    for (const ItemSummonData& item : seeded) EXPECT_EQ(item, seeded[0]) << "one seed, one item";
    EXPECT_EQ(shop->GetRandomGearByRarity(GearType::Weapon, 1, Grade::Rare, 1, 7)[0], seeded[0]);
    EXPECT_EQ(seeded[0].type, GearType::Weapon);

    std::set<int32_t> unseeded;
    // Sixty picks over the two Rare weapons are enough for both ids to turn up.
    for (const ItemSummonData& item : shop->GetRandomGearByRarity(GearType::Weapon, 60, Grade::Rare, 1, -1))
        unseeded.insert(item.id);
    EXPECT_EQ(unseeded, (std::set<int32_t>{0, 1})) << "below 0 each entry is picked anew";

    EXPECT_EQ(shop->GetRandomGearByRarity(GearType::Armor, 1, Grade::Epic, 1, 3)[0],
              (ItemSummonData{1, GearType::Armor, SummonType::Gear}));
    EXPECT_EQ(shop->GetRandomGearByRarity(GearType::None, 2, Grade::Rare, 1, 3),
              (std::vector<ItemSummonData>(2, {0, GearType::None, SummonType::Gear})))
        << "another gear type gives id 0";
    EXPECT_EQ(shop->GetRandomAircraftByRarity(2, Grade::Epic, 1, -1),
              (std::vector<ItemSummonData>(2, {2, GearType::None, SummonType::Aircraft})));
    EXPECT_EQ(GearShards(), 0);
    EXPECT_TRUE(battle().aircraftOwns.empty());
}

// ---------------------------------------------------------------- the gear and aircraft blocks

TEST_F(SummonScene, TheBuyButtonsFollowTheGemsAndARefusedPressChangesNothing) {
    struct Case {
        int64_t gems;
        bool x11, x35;
    };
    Load();
    // The amounts sit on both sides of the two prices: x11 costs 500 gems and x35 costs 1500.
    for (const Case& c : {Case{499, false, false}, Case{500, true, false}, Case{1499, true, false}, Case{1500, true, true}}) {
        player().gem = BigInteger(c.gems);
        panel->UpdateUI();
        // The casts give both blocks the common base type, which the braced list needs in order to
        // be looped over.
        for (SummonUI* block : {static_cast<SummonUI*>(gearBlock), static_cast<SummonUI*>(aircraftBlock)}) {
            EXPECT_EQ(Shown(block->btnSumX11), c.x11) << c.gems;
            EXPECT_EQ(Shown(block->btnSumX35), c.x35) << c.gems;
        }
    }

    // The gems are lowered without a call to UpdateUI(), so the refusal has to come from the press
    // itself and not from a hidden button.
    player().gem = BigInteger(499);
    scene.recorder->events.clear();
    for (SummonUI* block : {static_cast<SummonUI*>(gearBlock), static_cast<SummonUI*>(aircraftBlock)}) {
        block->btnSumX11->onClick.Invoke();
        block->btnSumX35->onClick.Invoke();
    }
    EXPECT_EQ(player().gem, BigInteger(499));
    EXPECT_EQ(GearShards(), 0);
    EXPECT_TRUE(battle().aircraftOwns.empty());
    EXPECT_TRUE(scene.recorder->events.empty()) << "no payment, no summon, no tutorial step";
}

TEST_F(SummonScene, PaidPressesSpendOncePerPressAndOrderTheTutorialStep) {
    Load();
    player().gem = BigInteger(1500);
    gearBlock->btnSumX35->onClick.Invoke();
    EXPECT_EQ(player().gem, BigInteger(0));
    EXPECT_EQ(GearShards(), 35);
    auto names = scene.recorder->Names();
    // Gives the position of a name's first occurrence, or the list's size if it is absent, so an
    // absent earlier event fails the comparison. `names` is captured by reference, so the lambda
    // also works on the list assigned again below.
    auto at = [&names](std::string_view name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at(EventName::GAMEPLAY_TUTORIAL_UPDATE), at(EventName::SUMMON_GEAR)) << "gear: the tutorial first";
    EXPECT_EQ(scene.recorder->Last(EventName::SUMMON_GEAR)->param.p0.GetInt(), 35);

    // Pays for one x35 and one x11, 1500 + 500, and leaves nothing. The shards then add up to 35 +
    // 11 = 46 over the aircraft drawn at both levels.
    player().gem = BigInteger(2000);
    scene.recorder->events.clear();
    aircraftBlock->btnSumX35->onClick.Invoke();
    names = scene.recorder->Names();
    EXPECT_LT(at(EventName::SUMMON_AIRCRAFT), at(EventName::GAMEPLAY_TUTORIAL_UPDATE)) << "aircraft: the summon first";
    aircraftBlock->btnSumX11->onClick.Invoke();
    EXPECT_EQ(player().gem, BigInteger(0));
    EXPECT_EQ(Shards(battle().aircraftOwns), 46);
    EXPECT_EQ(scene.recorder->Count(EventName::SUMMON_AIRCRAFT), 2);

    gearBlock->btnInfo->onClick.Invoke();
    EXPECT_TRUE(info->node()->activeSelf());
    EXPECT_EQ(info->summonType, SummonType::Gear);
    aircraftBlock->btnInfo->onClick.Invoke();
    EXPECT_EQ(info->summonType, SummonType::Aircraft);
}

// A grade the odds can draw without an item would give fewer items than were paid for: the
// press is refused before the gems or an advertisement are spent.
TEST_F(SummonScene, ASummonThatCannotGiveItsFullCountIsRefusedBeforeAnythingIsPaid) {
    // The weapons still include a Rare one, but a gear summon can also land on armour, so this gap
    // alone is enough to refuse it.
    gear->armors = {MakeItem<GearData>(1, Grade::Epic)};  // no Rare armour for level 1's Rare draws
    aircraft->aircrafts = {MakeItem<AircraftData>(0, Grade::Common)};
    Load();
    auto ads = std::make_shared<AdsMock>(true);
    scene.services->SetAds(ads);
    // Covers the four paid presses, 2 x (500 + 1500) = 4000, and free summons are left as well.
    // Neither price nor daily limit can therefore be the reason for a refusal.
    player().gem = BigInteger(5000);
    record().dailyGearFreeSummon = 3;
    record().dailyAircraftFreeSummon = 3;
    for (SummonUI* block : {static_cast<SummonUI*>(gearBlock), static_cast<SummonUI*>(aircraftBlock)}) {
        block->btnSumX11->onClick.Invoke();
        block->btnSumX35->onClick.Invoke();
        block->btnSumX35Free->onClick.Invoke();
        // Gives an advertisement, had one been opened, the frame it needs to pay its reward.
        world.Step(1.0 / 60);
    }
    EXPECT_EQ(player().gem, BigInteger(5000));
    EXPECT_EQ(ads->showCount(), 0);
    EXPECT_EQ(GearShards(), 0);
    EXPECT_TRUE(battle().aircraftOwns.empty());
    EXPECT_EQ(scene.recorder->Count(EventName::SUMMON_GEAR) + scene.recorder->Count(EventName::SUMMON_AIRCRAFT), 0);
    EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_UPDATE), 0);
    EXPECT_EQ(record().dailyGearFreeSummon, 3);
    // One error for each of the three buttons on the two blocks.
    EXPECT_EQ(log.Count(LogKind::Error, "summon refused"), 6);

    // With an item for every grade it can draw, the same press goes through.
    gear->armors.push_back(MakeItem<GearData>(0, Grade::Rare));
    gearBlock->btnSumX11->onClick.Invoke();
    // The x11 press costs 500 of the 5000.
    EXPECT_EQ(player().gem, BigInteger(4500));
    EXPECT_EQ(GearShards(), 11);
}

TEST_F(SummonScene, TheAdvertisementSummonTakesItsSizeBeforeGrowingOncePerRequest) {
    Load();
    auto ads = std::make_shared<AdsMock>(true);
    scene.services->SetAds(ads);
    record().dailyGearFreeSummon = 3;
    // The size of the next advertisement summon. It is used first and raised by one afterwards:
    // this one gives 11 items and the next offers 12.
    record().numSummonGearAds = 11;
    panel->UpdateUI();
    EXPECT_EQ(gearBlock->txtSummonAds->text, "Summon x11");
    EXPECT_EQ(gearBlock->txtFreeSummonAds->text, "(3/3)");

    gearBlock->btnSumX35Free->onClick.Invoke();
    EXPECT_TRUE(gearBlock->isAdOpen());
    // The second press must not open another advertisement, nor lead to a second reward.
    gearBlock->btnSumX35Free->onClick.Invoke();  // while the advertisement is open
    EXPECT_EQ(ads->showCount(), 1);
    EXPECT_EQ(GearShards(), 0) << "nothing before the reward";
    // The mock pays the reward during this frame; until then the items, the size and the daily
    // count stay as they were.
    world.Step(1.0 / 60);
    EXPECT_FALSE(gearBlock->isAdOpen());
    EXPECT_EQ(GearShards(), 11);
    EXPECT_EQ(scene.recorder->Count(EventName::SUMMON_GEAR), 1);
    EXPECT_EQ(record().numSummonGearAds, 12);
    EXPECT_EQ(record().dailyGearFreeSummon, 2);
    EXPECT_EQ(gearBlock->txtSummonAds->text, "Summon x12");

    {
        SimulatedAds closing(*scene.services, false);  // closed before the reward
        ASSERT_TRUE(closing.WaitUntilReady(world));
        gearBlock->btnSumX35Free->onClick.Invoke();
        EXPECT_TRUE(gearBlock->isAdOpen());
        // Runs 90 frames of 1/60 s, 1.5 seconds, so that the simulated advertisement can open and
        // close. An early close gives no items and does not use up a free summon.
        for (int i = 0; i < 90; ++i) world.Step(1.0 / 60);
        EXPECT_FALSE(gearBlock->isAdOpen()) << "closed early, it is over";
        EXPECT_EQ(GearShards(), 11);
        EXPECT_EQ(record().dailyGearFreeSummon, 2);
    }
    // Puts the mock back once the simulated advertisement's scope has ended.
    scene.services->SetAds(ads);

    record().dailyGearFreeSummon = 0;
    panel->UpdateUI();
    EXPECT_FALSE(Shown(gearBlock->btnSumX35Free)) << "no advertisement summon left today";
    EXPECT_EQ(gearBlock->txtFreeSummonAds->text, "(0/3)");
}

// ---------------------------------------------------------------- the ammunition block

TEST_F(SummonScene, TheAmmunitionBlockLocksCoversAndCapsItsLevel) {
    Load();
    TapDamgeSaveData& ammo = *Pool::Get<TapDamgeSaveData>();
    // Enough spheres for the x35 button, which therefore shows even while the lock covers the
    // block.
    ammo.ammunitionGem = BigInteger(100);
    player().level = 26;
    panel->UpdateUI();
    EXPECT_TRUE(ammunitionBlock->lockObj->activeSelf());
    EXPECT_FALSE(ammunitionBlock->fullObj->activeSelf());
    EXPECT_TRUE(Shown(ammunitionBlock->btnSumX35));
    // Level 26 is still locked and 27 is open, so this is the exact boundary.
    player().level = 27;
    panel->UpdateUI();
    EXPECT_FALSE(ammunitionBlock->lockObj->activeSelf());

    // The text drops the fraction, 7.9 to 7. The 30 comes from level 1's own row, unlike gear,
    // which reads the row of the next level.
    ammo.currentAmmunitionSummonExp = 7.9f;
    panel->UpdateUI();
    EXPECT_EQ(ammunitionBlock->txtExp->text, "7/30") << "the experience shown whole";
    EXPECT_EQ(ammunitionBlock->txtSummonAds->text, "Summon x1");

    // A stored level above 10 is displayed as 10, and the bar is full.
    ammo.AmmunitionSummonLevel = 12;
    panel->UpdateUI();
    EXPECT_EQ(ammunitionBlock->txtLevel->text, "Level: 10");
    EXPECT_FLOAT_EQ(ammunitionBlock->bar->fillAmount(), 1.0f);

    // With 150 items owned the block counts as full: the cover appears and the three summon
    // buttons go, although the 100 spheres would still pay.
    for (int i = 0; i < 150; ++i) ammo.AmmunitionOwned.push_back(std::make_shared<AmmunitionItem>());
    panel->UpdateUI();
    EXPECT_TRUE(ammunitionBlock->fullObj->activeSelf());
    EXPECT_FALSE(Shown(ammunitionBlock->btnSumX11));
    EXPECT_FALSE(Shown(ammunitionBlock->btnSumX35));
    EXPECT_FALSE(Shown(ammunitionBlock->btnSumX35Free));
}

TEST_F(SummonScene, AmmunitionPressesPaySpheresAndTheTutorialPressSummonsFreeFirst) {
    struct Case {
        const char* name;
        bool inTutorial;
        int64_t spheres;
        std::vector<int32_t> summons;
        int64_t spheresAfter;
    };
    // The x11 button gives one summon for 10 spheres. In the tutorial a free one comes first, so
    // 10 spheres give two summons and leave 0, while 9 give only the free one and stay 9. Outside
    // it, 25 spheres pay for one and leave 15.
    const std::vector<Case> cases = {
        {"tutorial with 10 spheres: free, then paid", true, 10, {1, 1}, 0},
        {"tutorial with 9 spheres: free only", true, 9, {1}, 9},
        {"no tutorial, 9 spheres: refused", false, 9, {}, 9},
        {"no tutorial, 25 spheres: one paid", false, 25, {1}, 15},
    };
    Load();
    TapDamgeSaveData& ammo = *Pool::Get<TapDamgeSaveData>();
    for (const Case& c : cases) {
        Pool::Get<Game>()->isInTutorial = c.inTutorial;
        ammo.ammunitionGem = BigInteger(c.spheres);
        scene.recorder->events.clear();
        ammunitionBlock->btnSumX11->onClick.Invoke();
        std::vector<int32_t> summons;
        // Collects the quantity of each summon in the order raised, so the comparison covers both
        // their number and their sizes.
        for (const RaisedEvent& e : scene.recorder->events)
            if (e.name == EventName::SUMMON_AMMUNITION) summons.push_back(e.param.p0.GetInt());
        EXPECT_EQ(summons, c.summons) << c.name;
        EXPECT_EQ(ammo.ammunitionGem, BigInteger(c.spheresAfter)) << c.name;
        // The x11 press reports its tutorial step once in each case, even when the summon is
        // refused.
        EXPECT_EQ(scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_UPDATE), 1) << c.name;
    }
    Pool::Get<Game>()->isInTutorial = false;
    // The x35 button gives 10 summons for 100 spheres. At 99 it raises no event at all, not even
    // the tutorial step.
    ammo.ammunitionGem = BigInteger(99);
    scene.recorder->events.clear();
    ammunitionBlock->btnSumX35->onClick.Invoke();
    EXPECT_TRUE(scene.recorder->events.empty());
    ammo.ammunitionGem = BigInteger(100);
    ammunitionBlock->btnSumX35->onClick.Invoke();
    EXPECT_EQ(scene.recorder->Last(EventName::SUMMON_AMMUNITION)->param.p0.GetInt(), 10);
    EXPECT_EQ(ammo.ammunitionGem, BigInteger(0));
}

// ---------------------------------------------------------------- one save per summon

namespace {

// Counts the events it hears, and ends the process as a kill would at the `exitAt`-th (from 1)
// once armed. It is the first listener, so it ends the process before the event's handlers.
struct ExitAtEvent : _BaseBehaviour, IEventListener {
    int exitAt = 0;
    int heard = 0;
    bool armed = false;

    bool IsActive() const override { return true; }
    void OnEventRaise(std::string_view, EventParam) override {
        // Counting starts only once armed. With `exitAt` at 0 the comparison cannot match, as
        // `heard` is at least 1 here, so the listener merely counts. _exit() skips destructors and
        // exit handlers, so nothing gets a last chance to save.
        if (armed && ++heard == exitAt) _exit(0);
    }
};

// The summon shop over a store in `folder`, with the battle record's owner, and 500 gems saved
// before the press.
struct SavedSummonShop : SummonShop {
    ExitAtEvent* exit = nullptr;

    explicit SavedSummonShop(const std::string& folder) {
        // Folder and store are set before Load(), so the scene reads its records from them. A
        // second shop over the same folder starts from what the first one saved.
        world.application().persistentDataPath = folder;
        world.SetPrefs(std::make_unique<engine::SqlitePrefs>(folder));
        Load([this](engine::Node* root) {
            // Added through `more`, ahead of the shop, which is what makes it the first listener.
            exit = root->AddChild("Exit")->AddComponent<ExitAtEvent>();
            root->AddChild("PlayerBattle")->AddComponent<PlayerBattleController>();  // saves the inventory
        });
    }
    void PressX11(int exitAt) {
        player().gem = BigInteger(500);
        // The 500 gems are saved before the listener is armed, so the events of this save are not
        // counted and each restart finds at least the paid-in gems.
        scene.data->SaveData();
        exit->exitAt = exitAt;
        exit->armed = true;
        gearBlock->btnSumX11->onClick.Invoke();
    }
};

// `exitAt` up to `events`: ended inside the press, as that event is raised; one more: after the
// press, before the frame's end; two more: after the next save (the level flow's, say).
[[noreturn]] void PressAndExit(const std::string& folder, int exitAt, int events) {
    SavedSummonShop run(folder);
    run.PressX11(exitAt);
    // Reached only when the listener did not end the process during the press. Leaving here skips
    // the frame in which later work could still be done.
    if (exitAt == events + 1) _exit(0);
    // The raise and the frame after it give the save its chance to run before the last exit point.
    EventController::RaiseEvent(EventName::SAVE_DATA);
    run.world.Step(1.0 / 60);
    _exit(exitAt == events + 2 ? 0 : 3);  // 3: the exit point was never reached
}

}  // namespace

TEST(SummonSave, APressEndedAtAnyMomentRestartsWithThePaymentTheItemsAndTheCountersAllOrNone) {
    int events = 0;
    {
        TempFolder folder;
        SavedSummonShop run(folder.path().string());
        // A trial run with no exit point, which counts the events of one press. The loop below
        // takes its range from that count.
        run.PressX11(0);
        events = run.exit->heard;
        ASSERT_EQ(run.GearShards(), 11);
    }
    ASSERT_GE(events, 5) << "the payment's, the summon's and its three reports";

    // With 5 events, for example, there are 7 points: 1 to 5 inside the press, 6 right after it
    // and 7 after the following save.
    for (int exitAt = 1; exitAt <= events + 2; ++exitAt) {
        SCOPED_TRACE("ended at point " + std::to_string(exitAt) + " of " + std::to_string(events + 2));
        // A new folder for each point, so no run finds what an earlier one stored.
        TempFolder folder;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child works on its own copy of the process and leaves through _exit(), so it does
        // not go on to run the rest of the tests.
        if (child == 0) PressAndExit(folder.path().string(), exitAt, events);
        int status = 0;
        // The child must have ended before its store is opened again below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child reached its exit point";

        // Plays the restart: a new shop that knows only what reached the folder.
        SavedSummonShop next(folder.path().string());
        // The gems decide which outcome the other values must agree with. The next check then
        // allows 0 or 500 and nothing in between.
        const bool all = next.player().gem == BigInteger(0);
        EXPECT_EQ(next.player().gem, BigInteger(all ? 0 : 500));
        EXPECT_EQ(next.GearShards(), all ? 11 : 0);
        EXPECT_EQ(next.record().gearSummonCount, all ? 11 : 0);
        // The 11 items bring the exp to row 2's threshold of 11, so a saved press also shows level
        // 2.
        EXPECT_EQ(next.record().gearSummonLvl, all ? 2 : 1);
        // At the earlier points either outcome is accepted, as long as it is whole. After the
        // explicit save only the complete press will do.
        if (exitAt == events + 2) {
            EXPECT_TRUE(all) << "the save after the press holds it whole";
        }
    }
}
