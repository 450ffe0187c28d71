/*
 * Runs the salvage mode in a small scene built in code and checks its levels, tools, tutorial,
 * sounds, saving and fish. SalvageScene loads the salvage group, its three launchers, one slot
 * layout and the HUD, steps once and goes to the main mode; most tests then raise the new game
 * event, which enters salvage and loads the level named in the research record. A tool test
 * usually empties that level, places its own items, adds stock, selects a tool and fires, then
 * steps until the tool rests. Results are read from the group's two item lists, the research
 * record and the recorded events. Time advances only when a test steps the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventName.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "core/TemplateHelper.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "features/research/ResearchController.h"
#include "features/research/ResearchSaveData.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlaySalvage.h"
#include "modes/Hook.h"
#include "core/Extension.h"
#include "engine/Bounds.h"
#include "modes/FishSalvage.h"
#include "modes/ItemSalvage.h"
#include "modes/ItemSalvagePattern.h"
#include "modes/Miner.h"
#include "modes/MinerSoundController.h"
#include "modes/Game.h"
#include "modes/Nest.h"
#include "modes/SalvageConfig.h"
#include "modes/Vacuum.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/PlayerSecret.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "ui/UIGroupSalvage.h"
#include "ui/popups/PopupNotEnoughTool.h"
#include "ui/popups/PopupSalvageClear.h"

using namespace Drovik;

namespace {

// Must match the ids 1 to 6 in Table(); templates are registered and listed by counting up to it.
constexpr int ITEM_KINDS = 6;
// Five columns by four rows make 20 slots, numbered 0 to 19 row by row from the top left.
constexpr int GRID_COLUMNS = 5;
constexpr int GRID_ROWS = 4;

/// Trash 1 to 3 (3 from level 5), treasures 4 (gems), 5 (crystals) and 6 (research gold).
std::shared_ptr<SalvageConfig> Table() {
    // Item 4 is the only kind whose smallest and largest reward differ, so it is the only one
    // whose amount can vary between two builds of a level. The others pay a fixed sum, which lets
    // tests expect exact totals such as 40 gold for item 6.
    auto table = std::make_shared<SalvageConfig>();
    auto row = [](int32_t id, ItemSalvageType type, RewardType reward, int32_t min, int32_t max, float rate,
                  int32_t start) {
        SalvageItemData r;
        r.id = id;
        r.type = type;
        r.rewardType = reward;
        r.rewardAmountMin = min;
        r.rewardAmountMax = max;
        r.rate = rate;
        r.startLevel = start;
        return r;
    };
    table->salvageItemDatas = {row(1, ItemSalvageType::Trash, RewardType::GoldResearch, 1, 1, 0, 1),
                               row(2, ItemSalvageType::Trash, RewardType::GoldResearch, 2, 2, 0, 1),
                               row(3, ItemSalvageType::Trash, RewardType::GoldResearch, 3, 3, 0, 5),
                               row(4, ItemSalvageType::Treasure, RewardType::Gem, 10, 20, 30, 1),
                               row(5, ItemSalvageType::Treasure, RewardType::Crystal, 3, 3, 10, 1),
                               row(6, ItemSalvageType::Treasure, RewardType::GoldResearch, 40, 40, 60, 1)};
    // The table levels share the same numbers, so a test can pick a level without regard to its
    // row. The flow test relies on the 3 when it expects three treasures in level 2.
    for (int32_t level = 1; level <= SalvageConfig::LAST_TABLE_LEVEL; ++level)
        table->levelData.push_back({level, 3, 2});
    // Level 1 is spelled out by id: trash 1 and 2, treasures 4, 6 and 5. Tests address its items
    // by their place in this list.
    table->level1SalvageData = {1, 4, 2, 6, 5};
    return table;
}

// Registration, the group's item list and Place() take the name from here, so the three cannot
// drift apart.
std::string TemplateName(int32_t id) { return "Salvage/Item" + std::to_string(id); }

/// The salvage half of the scene: a camera of 5.625 × 10 units around the origin, three
/// launchers at (0, 4) holding still (aim straight down), one layout of 5 × 4 slots at
/// x = −2 … 2, y = −1 … −4, the HUD with its two popups, and the research owner.
class SalvageScene {
public:
    // Saved prefs, if given, replace the world's own before the scene loads, so the components
    // start from them; without them the scene starts fresh.
    explicit SalvageScene(std::unique_ptr<engine::Prefs> prefs = nullptr) {
        world.logSinks().SetStderr(false);
        // A fixed seed makes the draws from the world's generator repeat from run to run.
        world.random().InitState(3);
        if (prefs) world.SetPrefs(std::move(prefs));
        // The id is captured by value because the builder runs later, when an item is cloned.
        for (int32_t id = 1; id <= ITEM_KINDS; ++id)
            world.templates().Register(TemplateName(id), [id](engine::Node& root) {
                root.SetTag(Tags::ItemSalvage);
                root.AddComponent<ItemSalvage>()->id = id;
                auto* collider = root.AddComponent<engine::CircleCollider2D>();
                // With the tools' radius of 0.2 this gives contact within 0.5 of an item's centre.
                // Slots are one unit apart, so a tool going straight down at x = 0 does not touch
                // the item at x = 1; the net has to open to reach it.
                collider->SetRadius(0.3f);
                collider->SetIsTrigger(true);
            });
        scene.config->dataConfig = std::make_shared<DataConfig>();
        scene.config->dataConfig->salvageConfig = table;
        scene.Load(world, [this](engine::World& w, engine::Node* root) {
            research = root->AddChild("Research")->AddComponent<ResearchController>();
            modes = w.CreateNode("Modes")->AddComponent<GameModeManager>();
            BuildSalvage(w);
            BuildHud(w);
            w.CreateNode("EventSystem")->AddComponent<engine::EventSystem>();
        });
        // The start code runs first and the mode is set after it, so a test begins in the main
        // mode whatever the start left behind.
        Step();
        modes->SetNewMode(GamePlayMode::Main);
    }

    // Each frame lasts one physics step, so frame counts in the tests are also counts of physics
    // steps. Fifty of them make a second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(engine::Time::FIXED_DELTA_TIME);
    }
    /// Steps until the tool rests again (or 10 s).
    void StepUntilIdle() {
        // Steps before it looks, so at least one step passes. It gives up silently after 500,
        // which is why callers check the state or the result themselves.
        for (int i = 0; i < 500; ++i) {
            Step();
            if (group->mineState == MineState::Idle) return;
        }
    }
    void Raise(std::string_view name) { EventController::RaiseEvent(name); }
    std::shared_ptr<ResearchSaveData> Record() const { return research->researchSaveData; }
    int Stock(SalvageToolType tool) const { return Record()->GetSalvageToolCountData(tool)->count; }

    /// Places item `id` in slot `slot` of the layout, in play, as a level would.
    ItemSalvage* Place(int32_t id, int32_t slot) {
        // Set here because a test may place items without the group having picked a layout itself.
        group->currentSalvagePattern = pattern;
        engine::Node* at = pattern->listTrans()[static_cast<size_t>(slot)];
        auto* item = TemplateHelper::Clone<ItemSalvage>(TemplateName(id));
        // The position is set after the parent, so the item ends on the slot's centre whatever the
        // change of parent did to it.
        item->transform().SetParent(at);
        item->transform().SetPosition(at->transform().position());
        item->slotIndex = slot;
        item->LoadData();
        group->m_listItemSalvage.emplace_back(item);
        // Comes last, when the item is in the list with its id and slot, so that the level record
        // can take it in.
        group->UpdateSalvageLevelData();
        return item;
    }
    /// Empties the level so a test can lay out its own items.
    void EmptyLevel() {
        // Touches only the items in play: those already delivered stay in m_listItemSalvageGot,
        // and the level record is not refreshed here.
        for (const auto& item : group->m_listItemSalvage) item->OnDestroyMe();
        group->m_listItemSalvage.clear();
    }
    /// Fires the selected tool as a tap would.
    void Fire() {
        // The press is held for exactly one step, so one call is one tap. Because of that step,
        // the shot is already under way when Fire() returns.
        world.input().Press({540, 960});
        Step();
        world.input().Release({540, 960});
    }
    /// Item id by slot for the items in play, −1 for an empty slot.
    std::vector<int32_t> Layout() const {
        // Slot numbers index the vector unchecked and must lie in 0 to 19. If two items claimed
        // one slot, the later one in the list would show.
        std::vector<int32_t> bySlot(GRID_COLUMNS * GRID_ROWS, -1);
        for (const auto& item : group->m_listItemSalvage) bySlot[static_cast<size_t>(item->slotIndex)] = item->id;
        return bySlot;
    }
    int Count(ItemSalvageType type) const {
        int n = 0;
        for (const auto& item : group->m_listItemSalvage) n += item->type == type ? 1 : 0;
        return n;
    }

    // Declared before the log and the scene, which use it: members are built in this order and
    // destroyed in reverse, so the world outlives both.
    engine::World world;
    LogCapture log{world};
    scenetest::GameScene scene;
    std::shared_ptr<SalvageConfig> table = Table();
    ResearchController* research = nullptr;
    GameModeManager* modes = nullptr;
    GamePlaySalvage* group = nullptr;
    ItemSalvagePattern* pattern = nullptr;
    Hook* hook = nullptr;
    Nest* net = nullptr;
    Vacuum* vacuum = nullptr;
    UIGroupSalvage* hud = nullptr;
    PopupNotEnoughTool* notEnough = nullptr;
    PopupSalvageClear* clear = nullptr;

private:
    // Builds a launcher with its tool hanging half a unit below it and appends the launcher to
    // ListTool, so the order of the calls is the order in that list. The group must exist before
    // the first call.
    template <class Launcher, class Tool>
    Tool* AddLauncher(engine::Node* parent, const std::string& name) {
        engine::Node* node = parent->AddChild(name);
        node->transform().SetPosition({0, 4, 0});
        node->AddComponent<engine::LineRenderer>();
        auto* launcher = node->AddComponent<Launcher>();
        // The swing angle is the sine of phase times speed, times 70 degrees. A speed of 0 keeps
        // it at 0, straight down, so shots in the tests are predictable.
        launcher->speed = 0;
        engine::Node* toolNode = node->AddChild(name + "Tool");
        toolNode->transform().SetLocalPosition({0, -0.5f, 0});
        auto* collider = toolNode->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(0.2f);
        collider->SetIsTrigger(true);
        auto* tool = toolNode->AddComponent<Tool>();
        tool->speed = 10;
        tool->dragSpeed = 10;
        launcher->salvageTool = tool;
        group->ListTool.emplace_back(launcher);
        return tool;
    }
    void BuildSalvage(engine::World& w) {
        engine::Node* root = w.CreateNode("Salvage");
        group = root->AddComponent<GamePlaySalvage>();
        auto* camera = root->AddChild("Camera")->AddComponent<engine::Camera>();
        // The orthographic size is half the height, so 5 gives a view 10 units high.
        camera->orthographicSize = 5;
        camera->transform().SetPosition({0, 0, -10});
        group->mainCamera = camera;
        hook = AddLauncher<HookController, Hook>(root, "Hook");
        net = AddLauncher<NestController, Nest>(root, "Nest");
        net->collider2d = net->GetComponent<engine::CircleCollider2D>();
        net->spr = net->node()->AddChild("Closed")->AddComponent<engine::SpriteRenderer>();
        engine::Node* open = net->node()->AddChild("Open");
        net->openSpr = open->AddComponent<engine::SpriteRenderer>();
        open->SetActive(false);
        vacuum = AddLauncher<VacuumController, Vacuum>(root, "Vacuum");
        vacuum->vacuumEffect = vacuum->node()->AddChild("Effect");
        vacuum->vacuumEffect->SetActive(false);
        engine::Node* layout = root->AddChild("Pattern");
        pattern = layout->AddComponent<ItemSalvagePattern>();
        // Children are added row by row, so slot = row × 5 + column. Slot 2 lies at (0, -1), 7 at
        // (0, -2), 12 at (0, -3), and 19, the last, at (2, -4).
        for (int row = 0; row < GRID_ROWS; ++row)
            for (int column = 0; column < GRID_COLUMNS; ++column)
                layout->AddChild("Slot")->transform().SetPosition(
                    {static_cast<float>(column - 2), static_cast<float>(-1 - row), 0});
        group->salvagePattern.emplace_back(pattern);
        for (int32_t id = 1; id <= ITEM_KINDS; ++id) group->listItemSalvage.push_back(TemplateName(id));
    }
    void BuildHud(engine::World& w) {
        engine::Node* root = w.CreateNode("SalvageUI");
        hud = root->AddComponent<UIGroupSalvage>();
        hud->txtTreasure = root->AddChild("Treasure")->AddComponent<engine::Text>();
        engine::Node* notice = root->AddChild("NotEnough");
        notEnough = notice->AddComponent<PopupNotEnoughTool>();
        notEnough->txtTool = notice->AddChild("Text")->AddComponent<engine::Text>();
        // Both popups start hidden, so a test that finds one active knows that the game opened it.
        notice->SetActive(false);
        hud->popupNotEnoughTool = notEnough;
        engine::Node* popup = root->AddChild("Clear");
        clear = popup->AddComponent<PopupSalvageClear>();
        clear->txtGold = popup->AddChild("Gold")->AddComponent<engine::Text>();
        popup->SetActive(false);
        hud->popupSalvageClear = clear;
    }
};

// Copies the entries one by one according to their type, so the result can outlive the world that
// owned the originals. A value that is neither string, int nor float would be left out without a
// word.
std::unique_ptr<engine::Prefs> CopyOf(const engine::Prefs& from) {
    auto copy = std::make_unique<engine::Prefs>();
    for (const std::string& key : from.Keys()) {
        const engine::Prefs::Value* value = from.Raw(key);
        if (const auto* s = std::get_if<std::string>(value)) copy->SetString(key, *s);
        else if (const auto* i = std::get_if<int32_t>(value)) copy->SetInt(key, *i);
        else if (const auto* f = std::get_if<float>(value)) copy->SetFloat(key, *f);
    }
    return copy;
}

}  // namespace

// ---------------------------------------------------------------- levels

TEST(SalvageLevels, OneLevelNumberGivesOneLayout) {
    SalvageScene s;
    s.group->CreateLevelSalvage(15);
    const std::vector<int32_t> first = s.Layout();
    std::vector<float> firstValues;
    // The amounts are copied out because the next CreateLevelSalvage replaces the items.
    for (const auto& item : s.group->m_listItemSalvage) firstValues.push_back(item->value);
    EXPECT_GE(s.Count(ItemSalvageType::Treasure), 7);
    EXPECT_LE(s.Count(ItemSalvageType::Treasure), 10);
    EXPECT_GE(s.Count(ItemSalvageType::Trash), 6);
    EXPECT_LE(s.Count(ItemSalvageType::Trash), 8);

    // Built again in the same world, without reseeding: the layout may depend on the level number
    // only, not on how many draws came before.
    s.group->CreateLevelSalvage(15);
    EXPECT_EQ(s.Layout(), first) << "the same kinds in the same slots";
    std::vector<float> secondValues;
    for (const auto& item : s.group->m_listItemSalvage) secondValues.push_back(item->value);
    // The layout below has a single item 4, in slot 9, so the two lists can differ only in that
    // one draw between 10 and 20. The seed set in the scene keeps the outcome stable.
    EXPECT_NE(secondValues, firstValues) << "the gem amounts are drawn afresh";

    // The generator is our own and fixed, so this layout is the same on every machine.
    const std::vector<int32_t> pinned = {2, 3, 6, 2, 3, 6, 6, 2, 5, 4, 1, -1, 5, 6, 6, 6, 3, 3, -1, 6};
    // Slot by slot this is 10 treasures, 8 pieces of trash and 2 empty slots, the upper ends of
    // both ranges checked above. Trash 3 may appear because level 15 is past its start level 5.
    EXPECT_EQ(first, pinned);
}

TEST(SalvageLevels, LevelOneAndMilestonesFollowTheirOwnRules) {
    SalvageScene s;
    struct Case {
        int32_t level;
        std::vector<int32_t> treasureIds;  // empty: any
        bool trashZeroOrEight;
    };
    // Levels 20, 30 and 40 hold crystals as their only treasure and either no trash or eight
    // pieces. Level 25 stands for an ordinary level between them, which must have at least six.
    const Case cases[] = {{20, {5}, true}, {30, {5}, true}, {40, {5}, true}, {25, {}, false}};
    for (const Case& c : cases) {
        s.group->CreateLevelSalvage(c.level);
        for (const auto& item : s.group->m_listItemSalvage)
            if (item->type == ItemSalvageType::Treasure && !c.treasureIds.empty()) {
                EXPECT_EQ(item->id, c.treasureIds[0]) << "level " << c.level;
            }
        const int trash = s.Count(ItemSalvageType::Trash);
        if (c.trashZeroOrEight) {
            EXPECT_TRUE(trash == 0 || trash == 8) << "level " << c.level << ": " << trash;
        } else {
            EXPECT_GE(trash, 6);
        }
    }

    s.group->CreateLevelSalvage(1);
    std::vector<int32_t> ids;
    for (const auto& item : s.group->m_listItemSalvage) ids.push_back(item->id);
    // Compares the order of the group's list, not the slots the items were put in.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 4, 2, 6, 5})) << "level 1 is its fixed list, in order";
}

// ---------------------------------------------------------------- tools

TEST(SalvageTools, EachToolCatchesAndDeliversOnce) {
    struct Case {
        SalvageToolType tool;
        std::vector<int32_t> slots;  // treasure 6 (40 research gold) in each
        int delivered;
    };
    // Slot 2 is straight below the launchers; 3 beside it, 7 and 12 below it.
    const Case cases[] = {
        {SalvageToolType::Hook, {}, 0},          // a miss: to the bottom edge and back
        {SalvageToolType::Hook, {2, 7}, 1},      // the hook takes the first only
        {SalvageToolType::Nest, {2, 3}, 2},      // the open net gathers its neighbour
        {SalvageToolType::Vacuum, {2, 7, 12}, 3} // the vacuum takes the whole column
    };
    for (const Case& c : cases) {
        // A new scene for each case starts gold, stock and event counts afresh, so the totals
        // below can be exact.
        SalvageScene s;
        s.Raise(EventName::EVENTRNS_NEW_GAME);
        // The new game event has just filled the level, so it is emptied before the case lays out
        // its own items.
        s.EmptyLevel();
        s.Record()->AddSalvageTool(c.tool, 1, false);
        for (int32_t slot : c.slots) s.Place(6, slot);
        s.hud->SelectTool(c.tool);
        const int stock = s.Stock(c.tool);
        // The launcher does not swing here, so the tool must come back to exactly this point.
        const engine::Vector3 rest = s.group->miner->salvageTool->transform().position();

        s.Fire();
        s.StepUntilIdle();
        s.Step(40);  // the vacuum's catches fly on to the launcher meanwhile

        const std::string what = "tool " + std::to_string(static_cast<int>(c.tool));
        EXPECT_EQ(s.group->mineState, MineState::Idle) << what;
        EXPECT_EQ(s.Stock(c.tool), stock - 1) << what;
        EXPECT_EQ(s.group->m_listItemSalvageGot.size(), static_cast<size_t>(c.delivered)) << what;
        // For example, the hook with items in slots 2 and 7 meets the upper one first and pays 40,
        // while the vacuum takes three and pays 120.
        EXPECT_EQ(s.Record()->goldResearch, BigInteger(40 * c.delivered)) << what << ": each paid once";
        EXPECT_EQ(s.scene.recorder->Count(EventName::EVENTRNS_GET_ITEM), c.delivered) << what;
        EXPECT_EQ(s.scene.recorder->Count(EventName::HEAVY_HAPTIC) > 0, c.delivered > 0) << what;
        EXPECT_EQ(s.group->miner->salvageTool->transform().position(), rest) << what << ": back at rest";
        for (const auto& item : s.group->m_listItemSalvageGot) EXPECT_FALSE(item->node()->activeSelf()) << what;
    }
}

TEST(SalvageTools, WithoutStockNothingFiresAndTheNoticeShows) {
    SalvageScene s;
    s.Raise(EventName::EVENTRNS_NEW_GAME);
    s.group->salvageToolType = SalvageToolType::Nest;
    // Setting the type alone does not swap the launcher; this call does. The test goes past the
    // HUD's SelectTool.
    s.group->ChangeSalvageTool();
    s.Fire();
    EXPECT_EQ(s.group->mineState, MineState::Idle);
    EXPECT_EQ(s.Stock(SalvageToolType::Nest), 0);
    ASSERT_TRUE(s.notEnough->node()->activeSelf());
    EXPECT_EQ(s.notEnough->txtTool->text, "Not Enough Nest");
    // One long frame of 1.1 s is enough to pass the notice's second.
    s.world.Step(1.1);
    EXPECT_FALSE(s.notEnough->node()->activeSelf()) << "it closes itself after a second";
}

TEST(SalvageTools, LeavingMidShotPutsTheHeldItemBackUndelivered) {
    for (SalvageToolType tool : {SalvageToolType::Hook, SalvageToolType::Nest}) {
        SalvageScene s;
        s.Raise(EventName::EVENTRNS_NEW_GAME);
        s.EmptyLevel();
        s.Record()->AddSalvageTool(tool, 1, false);
        ItemSalvage* item = s.Place(6, 2);
        // A second treasure in the far corner keeps the level from being finished by the first.
        s.Place(4, 19);
        s.hud->SelectTool(tool);
        s.Fire();
        // Stops at the catch, while the tool still holds the item; the limit of 200 steps only
        // guards against a miss.
        for (int i = 0; i < 200 && !item->isCatched; ++i) s.Step();
        ASSERT_TRUE(item->isCatched);

        s.hud->Exit();
        const std::string what = "tool " + std::to_string(static_cast<int>(tool));
        EXPECT_EQ(s.group->mineState, MineState::Idle) << what;
        EXPECT_EQ(item->transform().parent()->node(), s.pattern->listTrans()[2]) << what << ": back in its slot";
        EXPECT_FALSE(item->isCatched) << what;

        s.Raise(EventName::EVENTRNS_NEW_GAME);
        // The launcher has swung on since the shot: a late return would drag the tool to where
        // the shot began, off its launcher.
        s.group->miner->transform().SetLocalEulerAngles({0, 0, 30});
        // Sixty steps give a return movement left over from the broken shot time to show itself.
        s.Step(60);
        EXPECT_EQ(s.group->mineState, MineState::Idle) << what;
        // Compared in the launcher's own space, since the launcher has just been turned. The value
        // is the resting offset given in AddLauncher.
        EXPECT_EQ(s.group->miner->salvageTool->transform().localPosition(), engine::Vector3(0, -0.5f, 0)) << what;
        EXPECT_TRUE(s.group->m_listItemSalvageGot.empty()) << what;
        EXPECT_EQ(s.Record()->goldResearch, BigInteger(0)) << what;
        // Read by slot rather than through the old item pointer, since the new game has loaded the
        // level again.
        EXPECT_EQ(s.Layout()[2], 6) << what << ": still in play after the return";
    }
}

// The launcher swings by a fixed phase step each physics step while its tool rests, and holds
// the phase while a shot is under way.
TEST(SalvageTools, TheLauncherSwingsWhileIdleAndHoldsItsPhaseDuringAShot) {
    SalvageScene s;
    s.Raise(EventName::EVENTRNS_NEW_GAME);
    s.EmptyLevel();
    s.Record()->AddSalvageTool(SalvageToolType::Hook, 1, false);
    s.hud->SelectTool(SalvageToolType::Hook);
    Miner* launcher = s.group->miner.get();
    ASSERT_NE(launcher, nullptr);
    // The scene builds launchers with speed 0, so the swing has to be switched on here.
    launcher->speed = 5;
    s.Step(10);
    EXPECT_NEAR(launcher->timeScaled, 0.3f, 1e-5f);
    // Ten steps of 0.03 give a phase of 0.3; times the speed of 5 that is 1.5, whose sine of about
    // 0.997 puts the launcher near 69.8 degrees.
    EXPECT_NEAR(launcher->transform().localEulerAngles().z, std::sin(0.3f * 5) * 70, 1e-3f);
    s.Fire();
    // Read after Fire(), which itself runs a step, so that only steps with the hook out lie
    // between the two readings.
    const float phase = launcher->timeScaled;
    s.Step(5);
    ASSERT_NE(s.group->mineState, MineState::Idle);
    EXPECT_EQ(launcher->timeScaled, phase) << "no swing while the hook is out";
    s.StepUntilIdle();
    s.Step(2);
    EXPECT_GT(launcher->timeScaled, phase) << "it swings on from where it stood";
}

// The tutorial's two steps: the launcher's aim on a treasure, then a tap on the launcher it froze.
TEST(SalvageTutorial, ATreasureInTheAimIsStepThreeAndATapOnTheFrozenLauncherFiresWithStepFour) {
    SalvageScene s;
    s.Raise(EventName::EVENTRNS_NEW_GAME);
    s.EmptyLevel();
    // Two flags are involved: one on the game for the tutorial as a whole, one on the salvage
    // group for its own aim check.
    _BaseBehaviour::Game()->isInTutorial = true;
    s.group->isTutorial = true;
    s.Place(1, 2);  // trash straight below
    s.Step(3);
    EXPECT_EQ(s.scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_STEP_3), 0) << "trash in the aim";
    s.EmptyLevel();
    s.Place(6, 7);  // a treasure further down the same line
    s.Step(3);
    EXPECT_EQ(s.scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_STEP_3), 1);
    // The group drops its flag when the treasure comes into the aim, so the three steps above
    // raise the event once and not three times.
    EXPECT_FALSE(s.group->isTutorial);

    s.Record()->AddSalvageTool(SalvageToolType::Hook, 1, false);
    s.hud->SelectTool(SalvageToolType::Hook);
    s.group->mineState = MineState::Stop;  // as the tutorial holds the launcher
    const int stock = s.Stock(SalvageToolType::Hook);
    s.Fire();
    EXPECT_EQ(s.scene.recorder->Count(EventName::GAMEPLAY_TUTORIAL_STEP_4), 1);
    EXPECT_EQ(s.group->mineState, MineState::Shoot);
    EXPECT_EQ(s.Stock(SalvageToolType::Hook), stock - 1) << "one shot, not two";
}

// Every tool and collection sound waits on the player's sound setting; the haptics do not.
TEST(SalvageTools, SoundsPlayOnlyWithTheSoundSettingOn) {
    for (bool sound : {true, false}) {
        SalvageScene s;
        auto* audio = s.world.CreateNode("Audio")->AddComponent<MinerSoundController>();
        auto clip = std::make_shared<engine::AudioClip>();
        // Thirty seconds outlast the whole shot, so the collection sound is still playing when it
        // is asked for again at the end.
        clip->length = 30;
        std::vector<engine::AudioSource*> sources;
        // Goes over the addresses of the four fields, so that the loop can assign a source to each
        // and also keep a list for the checks.
        for (auto* slot : {&audio->hookDownAdudio, &audio->hookUpAdudio, &audio->hookConnectAdudio, &audio->itemCollect}) {
            auto* source = audio->node()->AddChild("Source")->AddComponent<engine::AudioSource>();
            source->clip = clip;
            *slot = source;
            sources.push_back(source);
        }
        s.hook->AudioController = audio;
        s.group->AudioController = audio;
        _BaseBehaviour::PlayerData()->isHaveSound = sound;
        s.Raise(EventName::EVENTRNS_NEW_GAME);
        s.EmptyLevel();
        s.Place(6, 2);
        s.Place(4, 19);  // a treasure left, so the level does not clear
        s.Record()->AddSalvageTool(SalvageToolType::Hook, 1, false);
        s.hud->SelectTool(SalvageToolType::Hook);
        s.Fire();
        s.StepUntilIdle();
        ASSERT_EQ(s.group->m_listItemSalvageGot.size(), 1u) << sound;
        // One successful shot uses each of the four sounds once, so a single count fits every
        // source.
        for (engine::AudioSource* source : sources) EXPECT_EQ(source->playCount(), sound ? 1 : 0) << sound;
        EXPECT_GT(s.scene.recorder->Count(EventName::HEAVY_HAPTIC), 0) << sound;
        audio->PlaySound(audio->itemCollect.get());
        EXPECT_EQ(audio->itemCollect->playCount(), sound ? 1 : 0) << "a playing source is not restarted";
    }
}

// ---------------------------------------------------------------- flow

TEST(SalvageFlow, TheLastTreasureClearsTheLevelOnce) {
    SalvageScene s;
    s.Raise(EventName::EVENTRNS_NEW_GAME);
    EXPECT_EQ(s.modes->gameMode, GamePlayMode::Salvage);
    EXPECT_TRUE(s.group->node()->activeSelf());
    EXPECT_EQ(s.Record()->salvageLevelData->level, 1);
    // A copy, because deliveries take items out of the group's own list; the indices used below
    // stay put in the copy.
    auto items = s.group->m_listItemSalvage;  // level 1: trash 1, treasure 4, trash 2, treasures 6 and 5
    ASSERT_EQ(items.size(), 5u);

    // One trash, the gems twice and the research gold: three items count, two of them treasures,
    // hence three events and "2/3".
    s.group->RemoveItemSalvage(items[0].get());
    s.group->RemoveItemSalvage(items[1].get());
    s.group->RemoveItemSalvage(items[1].get());
    s.group->RemoveItemSalvage(items[3].get());
    EXPECT_EQ(s.scene.recorder->Count(EventName::EVENTRNS_GAME_OVER), 0) << "trash never clears";
    EXPECT_EQ(s.scene.recorder->Count(EventName::EVENTRNS_GET_ITEM), 3) << "a second delivery pays nothing";
    EXPECT_EQ(s.hud->txtTreasure->text, "2/3");

    // The crystals are the third and last treasure, and delivering them clears the level.
    s.group->RemoveItemSalvage(items[4].get());
    EXPECT_EQ(s.scene.recorder->Count(EventName::EVENTRNS_GAME_OVER), 1);
    EXPECT_EQ(s.Record()->salvageLevel, 2);
    EXPECT_TRUE(s.clear->node()->activeSelf());
    EXPECT_EQ(s.clear->txtGold->text, "500");
    s.group->RemoveItemSalvage(items[2].get());
    EXPECT_EQ(s.scene.recorder->Count(EventName::EVENTRNS_GAME_OVER), 1) << "trash after the clear clears nothing";
    EXPECT_EQ(s.Record()->salvageLevel, 2);

    // The gem amount is drawn between 10 and 20, so it is compared with the total in the record
    // instead of a fixed number.
    EXPECT_EQ(Pool::Get<PlayerSecret>()->gem, s.Record()->salvageLevelData->totalGem) << "the gems of treasure 4";
    // Read after the crystal treasure was delivered, so the 5 below come from the claim alone.
    const BigInteger crystalsBefore = Pool::Get<BattleSaveData>()->cyrstal;
    s.clear->Claim();
    EXPECT_FALSE(s.clear->node()->activeSelf());
    EXPECT_EQ(Pool::Get<BattleSaveData>()->cyrstal, crystalsBefore + 5);
    EXPECT_EQ(s.Record()->salvageLevelData->level, 2) << "the claim starts the next level";
    EXPECT_EQ(s.Count(ItemSalvageType::Treasure), 3);
}

TEST(SalvageFlow, ALevelLeftMidwayIsRestoredFromTheSave) {
    std::vector<int32_t> layout;
    std::unique_ptr<engine::Prefs> saved;
    {
        SalvageScene s;
        // Must be set before the new game event, which builds the level named here.
        s.Record()->salvageLevel = 14;
        s.Raise(EventName::EVENTRNS_NEW_GAME);
        for (const auto& item : s.group->m_listItemSalvage)
            if (item->type == ItemSalvageType::Treasure) {
                s.group->RemoveItemSalvage(item.get());
                // The loop must end here: the delivery has just changed the list it is walking.
                break;
            }
        layout = s.Layout();
        s.hud->Exit();
        EXPECT_EQ(s.modes->gameMode, GamePlayMode::Main);
        EXPECT_FALSE(s.group->node()->activeSelf());
        s.scene.data->SaveData();
        // Copied inside the block, since the first world and its prefs are gone after it. The
        // second scene knows the first only through this copy.
        saved = CopyOf(s.world.prefs());
    }
    SalvageScene next(std::move(saved));
    EXPECT_EQ(next.Record()->salvageLevel, 14);
    next.Raise(EventName::EVENTRNS_NEW_GAME);
    EXPECT_EQ(next.Layout(), layout) << "the remaining items in their slots";
    EXPECT_EQ(next.group->treasureGot(), 1);
    // The one delivered treasure is no longer in play, so the full count is the remaining ones
    // plus one.
    EXPECT_EQ(next.group->treasureMax(), next.Count(ItemSalvageType::Treasure) + 1);
    for (const auto& item : next.group->m_listItemSalvage) EXPECT_TRUE(item->node()->activeInHierarchy());
    for (const auto& item : next.group->m_listItemSalvageGot) EXPECT_FALSE(item->node()->activeSelf());
}

TEST(SalvageFlow, ADamagedSavedLayoutIsMadeAgainFromItsSeed) {
    struct Case {
        const char* fault;
        void (*damage)(SalvageLevelSaveData&);
    };
    // There is one layout with 20 slots and item ids run from 1 to 6, so 3, 99, 77 and 78 point at
    // nothing. The third case puts two items into one slot, although each number is valid by
    // itself.
    const Case cases[] = {
        {"pattern", [](SalvageLevelSaveData& d) { d.pattern = 3; }},
        {"slot", [](SalvageLevelSaveData& d) { d.itemRemain[0].posIndex = 99; }},
        {"slot", [](SalvageLevelSaveData& d) { d.itemRemain[1].posIndex = d.itemRemain[0].posIndex; }},
        {"item", [](SalvageLevelSaveData& d) { d.itemRemain[0].id = 77; }},
        {"item", [](SalvageLevelSaveData& d) { d.itemGot.push_back({78, -1}); }},
    };
    for (const Case& c : cases) {
        SalvageScene s;
        s.Record()->salvageLevel = 12;
        s.Raise(EventName::EVENTRNS_NEW_GAME);
        // Taken before an item is delivered. The saved level then lacks that item, so a match with
        // this layout proves that the level was made anew and not restored with the bad entry
        // skipped.
        const std::vector<int32_t> fresh = s.Layout();
        s.group->RemoveItemSalvage(s.group->m_listItemSalvage[0].get());
        c.damage(*s.Record()->salvageLevelData);

        s.group->LoadLevelSalvage();
        EXPECT_EQ(s.log.Count(engine::LogKind::Warning, "is damaged"), 1) << c.fault;
        EXPECT_EQ(s.Layout(), fresh) << c.fault;
        EXPECT_EQ(s.Record()->salvageLevelData->level, 12) << c.fault;
        // The record has to be rewritten along with the level; otherwise the same damage would be
        // met again on the next load.
        EXPECT_EQ(s.Record()->salvageLevelData->itemRemain.size(), s.group->m_listItemSalvage.size()) << c.fault;
    }
}

// ---------------------------------------------------------------- fish

TEST(SalvageFish, SwimsLeftThenTurnsPastEachEdgeAtItsHeightUntilCaught) {
    SalvageScene scene;
    // Switches the mode directly, without a new game, so the group is active for the fish but no
    // level is asked for.
    scene.modes->SetNewMode(GamePlayMode::Salvage);
    auto* fish = scene.group->node()->AddChild("Fish")->AddComponent<FishSalvage>();
    fish->speed = 6;
    fish->transform().SetPosition({0, -1.5f, 0});
    const engine::Bounds field = Extension::OrthographicBounds(scene.group->mainCamera.get());
    // The turning points lie past the edges of the view by the fish's offset. The view is 5.625
    // wide, so the left one is -2.8125 minus that offset.
    const float left = field.min().x - fish->offset;
    const float right = field.max().x + fish->offset;

    scene.Step();
    EXPECT_LT(fish->transform().position().x, 0) << "it starts leftward";
    float lowest = 0;
    bool turnedRight = false;
    // Runs until the fish faces right, at 180 degrees, and keeps the leftmost point reached; 2000
    // steps, 40 s, bound the wait.
    for (int i = 0; i < 2000 && !turnedRight; ++i) {
        scene.Step();
        lowest = std::min(lowest, fish->transform().position().x);
        turnedRight = fish->rotateDegree == 180;
    }
    ASSERT_TRUE(turnedRight);
    EXPECT_LE(lowest, left);
    EXPECT_EQ(fish->m_targetPos.x, right);
    // Starts from the left end, so the maximum follows the swim back.
    float highest = lowest;
    bool turnedLeft = false;
    for (int i = 0; i < 2000 && !turnedLeft; ++i) {
        scene.Step();
        highest = std::max(highest, fish->transform().position().x);
        turnedLeft = fish->rotateDegree == 0;
    }
    ASSERT_TRUE(turnedLeft);
    EXPECT_GE(highest, right);
    EXPECT_FLOAT_EQ(fish->transform().position().y, -1.5f) << "both turns aim at the starting height";


    // Landing exactly on the edge turns it as passing it would.
    fish->transform().SetPosition({left, -1.5f, 0});
    // Position and target are the same point, so the distance left is zero. The fish must turn and
    // already move right within a single step.
    fish->m_targetPos = {left, -1.5f, 0};
    scene.Step();
    EXPECT_EQ(fish->rotateDegree, 180);
    EXPECT_GT(fish->transform().position().x, left);

    fish->isCatched = true;
    const engine::Vector3 held = fish->transform().position();
    scene.Step(30);
    EXPECT_EQ(fish->transform().position(), held) << "a caught fish goes where its tool takes it";
}
