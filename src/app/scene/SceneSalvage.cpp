// The scene builder's salvage mode: its own camera and sea, three launchers with the hook, the
// net and the vacuum, two layouts of item slots, a template per item of the salvage table, and
// a HUD on a canvas of its own (the battle's UI root is switched off in salvage).
#include <string>
#include <vector>

#include "app/scene/SceneSteps.h"
#include "core/Tags.h"
#include "engine/Animator.h"
#include "engine/AnimatorCatalog.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/LineRenderer.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlaySalvage.h"
#include "modes/Hook.h"
#include "modes/ItemSalvage.h"
#include "modes/ItemSalvagePattern.h"
#include "modes/Miner.h"
#include "modes/MinerSoundController.h"
#include "modes/Nest.h"
#include "modes/SalvageConfig.h"
#include "modes/Vacuum.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "ui/CurrencyAnim.h"
#include "ui/UIGroupSalvage.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/popups/PopupNotEnoughTool.h"
#include "ui/popups/PopupSalvageClear.h"

namespace Drovik {

using namespace SceneSteps;

namespace {

// The salvage field is the battle's size, under a camera of its own.
constexpr float VIEW_HALF_HEIGHT = 8.0f;
// The launchers hang at the top; their tools rest this far below them.
constexpr engine::Vector3 LAUNCHER_PLACE{0, 6.2f, 0};
// Local to the launcher: with the launcher at 6.2 the tool rests at 6.2 - 0.7 = 5.5 in the world,
// above the highest slot at 3.0.
constexpr float TOOL_REST = -0.7f;
constexpr float TOOL_RADIUS = 0.3f;
constexpr float NET_RADIUS = 0.35f;
// World units a second out and back: a shot to the bottom and back takes about 3.5 s.
constexpr float TOOL_SPEED = 9;
constexpr float TOOL_DRAG_SPEED = 6;
constexpr float ITEM_RADIUS = 0.45f;
// Drawing layers of the field: items at 10, the vacuum's effect at 14, tools at 15 and the pop at
// 20. Keep the gaps when changing one, as the effect's layer is derived from the tools'.
constexpr int ITEM_ORDER = 10;
constexpr int TOOL_ORDER = 15;
constexpr float LINE_WIDTH = 0.06f;
// The layouts: a grid of 5 × 4 slots and a staggered one of 23; each holds the largest level
// (18 items).
constexpr float GRID_XS[] = {-3.2f, -1.6f, 0.0f, 1.6f, 3.2f};
// The rows are 2.4 apart and the columns 1.6, wider than an item's 0.9 diameter, so neighbouring
// items do not overlap.
constexpr float GRID_YS[] = {2.6f, 0.2f, -2.2f, -4.6f};
constexpr float STAGGER_YS[] = {3.0f, 1.0f, -1.0f, -3.0f, -5.0f};
// Rows of five reach from -3.6 to 3.6 and rows of four from -2.7 to 2.7.
constexpr float STAGGER_STEP = 1.8f;
constexpr const char* ITEM_TEMPLATE = "Salvage/Item";
constexpr const char* CURRENCY_POP_TEMPLATE = "Salvage/CurrencyPop";
/// The pop's icon to the left of its text, over the items and tools.
constexpr engine::Vector3 POP_ICON_PLACE{-0.5f, 0, 0};
constexpr int POP_ORDER = 20;

// The id is appended to the base name, so id 7 gives "Salvage/Item7". Ids must be unique in the
// table, or two rows would register under one name.
std::string ItemTemplate(int32_t id) { return std::string(ITEM_TEMPLATE) + std::to_string(id); }

/// One template per item row: its picture, a trigger the tools catch, and the row's id.
void RegisterItems(engine::Templates& templates, const SalvageConfig& table, GamePlaySalvage& group) {
    for (const SalvageItemData& row : table.salvageItemDatas) {
        const std::string name = ItemTemplate(row.id);
        // The id and picture are captured by value because the builder runs later, whenever an
        // item is made, and must not lean on the loop's row.
        templates.Register(name, [id = row.id, picture = row.sprite](engine::Node& root) {
            root.SetTag(Tags::ItemSalvage);
            root.AddComponent<ItemSalvage>()->id = id;
            auto* collider = root.AddComponent<engine::CircleCollider2D>();
            collider->SetRadius(ITEM_RADIUS);
            collider->SetIsTrigger(true);
            SetSprite(root, picture, ITEM_ORDER);
        });
        // The names are listed in table order, one for each row, so an index into this list
        // matches the same index in the table.
        group.listItemSalvage.push_back(name);
    }
}

/// The plus-amount pop: an icon and a world text, ended by its own animation.
void RegisterCurrencyPop(engine::Templates& templates, GamePlaySalvage& group) {
    // Nothing is captured: the animator catalog is looked up through the instance's own world each
    // time a pop is made.
    templates.Register(CURRENCY_POP_TEMPLATE, [](engine::Node& root) {
        engine::Node* icon = root.AddChild("img");
        icon->transform().SetLocalPosition(POP_ICON_PLACE);
        auto* image = icon->AddComponent<engine::SpriteRenderer>();
        image->sortingOrder = POP_ORDER;
        auto* text = root.AddChild("txt")->AddComponent<engine::TextMesh>();
        text->sortingOrder = POP_ORDER;
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetController(root.world().Local<engine::AnimatorCatalog>().Get(CurrencyAnim::ANIMATOR));
        auto* pop = root.AddComponent<CurrencyAnim>();
        // The icon and text are left blank in the template; the pop holds both, so they can be
        // filled in for each amount.
        pop->img = image;
        pop->txt = text;
    });
    // The group gets the template's name, not a node, so no pop exists until one is made from it.
    group.currencyAnim = CURRENCY_POP_TEMPLATE;
}

void AddLayouts(engine::Node& salvage, GamePlaySalvage& group) {
    engine::Node* grid = salvage.AddChild("PatternGrid");
    // Slots are added from the top row down and from left to right, in world positions: the first
    // is at (-3.2, 2.6), the sixth at (-3.2, 0.2) and the last at (3.2, -4.6).
    for (float y : GRID_YS)
        for (float x : GRID_XS) grid->AddChild("Slot")->transform().SetPosition({x, y, 0});
    engine::Node* stagger = salvage.AddChild("PatternStagger");
    for (size_t row = 0; row < std::size(STAGGER_YS); ++row) {
        // Even rows hold five slots and odd rows four: 5 + 4 + 5 + 4 + 5 = 23.
        const int count = row % 2 == 0 ? 5 : 4;
        for (int i = 0; i < count; ++i) {
            // Centres the row on x = 0. With five slots the first is at (0 - 2) × 1.8 = -3.6, with
            // four at (0 - 1.5) × 1.8 = -2.7, halfway between two slots of the row above. The cast
            // to float comes before the halving, or 1.5 would be cut to 1.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * STAGGER_STEP;
            stagger->AddChild("Slot")->transform().SetPosition({x, STAGGER_YS[row], 0});
        }
    }
    // The pattern components are added once the slots are there, the grid first and the staggered
    // layout second in the group's list.
    for (engine::Node* layout : {grid, stagger}) group.salvagePattern.emplace_back(layout->AddComponent<ItemSalvagePattern>());
}

MinerSoundController* AddSounds(engine::Node& salvage) {
    engine::Node* node = salvage.AddChild("Sounds");
    auto* sounds = node->AddComponent<MinerSoundController>();
    // The loop runs over the addresses of the members so that it can assign them. Each gets a
    // source on a child node of its own; a new sound has to be added to this list too, or its
    // member stays unset.
    for (engine::Ref<engine::AudioSource>* source :
         {&sounds->hookDownAdudio, &sounds->hookUpAdudio, &sounds->hookConnectAdudio, &sounds->netAudio,
          &sounds->vaccumAdudio, &sounds->clearAreaAudio, &sounds->itemCollect})
        *source = node->AddChild("Source")->AddComponent<engine::AudioSource>();
    return sounds;
}

/// A launcher at the top with its line and its tool resting below it.
template <class Launcher, class Tool>
Tool* AddLauncher(engine::Node& salvage, GamePlaySalvage& group, MinerSoundController& sounds, const std::string& name,
                  const std::string& picture, float radius) {
    // The launcher is placed in the world and the tool relative to it, so moving the launcher
    // takes its resting tool along.
    engine::Node* node = salvage.AddChild(name);
    node->transform().SetPosition(LAUNCHER_PLACE);
    node->AddComponent<engine::LineRenderer>()->startWidth = LINE_WIDTH;
    auto* launcher = node->AddComponent<Launcher>();
    engine::Node* toolNode = node->AddChild(name + "Tool");
    toolNode->transform().SetLocalPosition({0, TOOL_REST, 0});
    // The collider and the sprite go on the tool's own node, not the launcher's. AddTools relies
    // on this when it fetches them from the net.
    auto* collider = toolNode->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    SetSprite(*toolNode, picture, TOOL_ORDER);
    auto* tool = toolNode->AddComponent<Tool>();
    tool->speed = TOOL_SPEED;
    tool->dragSpeed = TOOL_DRAG_SPEED;
    // All tools share the one sound controller, which has to live as long as they do.
    tool->AudioController = &sounds;
    launcher->salvageTool = tool;
    // The list follows the order of the AddLauncher calls, so it ends up as hook, net, vacuum.
    group.ListTool.emplace_back(launcher);
    return tool;
}

// The sounds are made first because each launcher needs them. The calls after that fix the order
// of the group's tools.
void AddTools(engine::Node& salvage, GamePlaySalvage& group, const SalvageConfig& table) {
    MinerSoundController* sounds = AddSounds(salvage);
    group.AudioController = sounds;
    AddLauncher<HookController, Hook>(salvage, group, *sounds, "Hook", table.hookSpr, TOOL_RADIUS);
    Nest* net = AddLauncher<NestController, Nest>(salvage, group, *sounds, "Nest", table.nestSpr, NET_RADIUS);
    // AddLauncher hands back only the tool, so the net's collider and renderer are fetched from
    // the node it has just set up.
    net->collider2d = net->GetComponent<engine::CircleCollider2D>();
    net->spr = net->GetComponent<engine::SpriteRenderer>();
    // The open net is a second sprite on a child node, with the same picture and layer as the
    // closed one. It starts switched off.
    engine::Node* open = net->node()->AddChild("Open");
    SetSprite(*open, table.nestSpr, TOOL_ORDER);
    net->openSpr = open->GetComponent<engine::SpriteRenderer>();
    open->SetActive(false);
    Vacuum* vacuum = AddLauncher<VacuumController, Vacuum>(salvage, group, *sounds, "Vacuum", table.vacuumSpr, TOOL_RADIUS);
    vacuum->vacuumEffect = vacuum->node()->AddChild("Effect");
    // One layer under the vacuum and still over the items: 15 - 1 = 14, against 10.
    SetSprite(*vacuum->vacuumEffect, "fx_splash", TOOL_ORDER - 1);
    vacuum->vacuumEffect->SetActive(false);
    // The last entry is the vacuum's launcher only because it was added just above. Another
    // launcher added in between would make the cast fail, and trans would stay unset without any
    // error.
    if (auto* launcher = dynamic_cast<VacuumController*>(group.ListTool.back().get())) launcher->trans = launcher->node();
}

/// The HUD's tool button with its stock count under it.
engine::Text* ToolButton(UiKit& kit, engine::Node& bar, UIGroupSalvage& hud, SalvageToolType tool, float x,
                         const std::string& label) {
    KitButton* button = kit.Button(bar, "btn" + label, {x, 0}, UiStyle::BUTTON, label);
    // The HUD is captured by reference and the tool by value. The HUD must outlive the button,
    // which holds here because the button hangs under the HUD's own node.
    button->button->onClick.AddListener([&hud, tool] { hud.SelectTool(tool); });
    // Puts the count's top edge right on the button's bottom edge. With a button 100 high and a
    // touch size of 80 the count is 40 high and its centre is at -(100 + 40) / 2 = -70, so it
    // spans -50 to -90.
    const float below = -(UiStyle::BUTTON.y + UiStyle::TOUCH / 2) / 2;
    return kit.Label(*button->node(), "txtCount", {0, below}, {UiStyle::BUTTON.x, UiStyle::TOUCH / 2}, "",
                     UiStyle::FONT_NUMBER);
}

PopupNotEnoughTool* NotEnoughPopup(UiKit& kit, engine::Node& ui) {
    engine::Node* node = kit.Panel(ui, "PopupNotEnoughTool", {0, UiStyle::POPUP.y / 4}, UiStyle::TOAST);
    auto* popup = node->AddComponent<PopupNotEnoughTool>();
    popup->txtTool = kit.Label(*node, "txtTool", {0, 0}, UiStyle::TOAST, "", UiStyle::FONT_TITLE);
    // Hidden until shown. The text stays empty here and is reached through the popup's txtTool.
    node->SetActive(false);
    return popup;
}

PopupSalvageClear* ClearPopup(UiKit& kit, engine::Node& ui) {
    using namespace UiStyle;
    // The popup's component sits on this full-screen node and the visible panel is its child, so
    // switching the one node shows or hides everything.
    engine::Node* node = UiKit::Fill(ui, "PopupSalvageClear");
    const engine::Vector2 size{POPUP.x, POPUP.y / 2};
    engine::Node* panel = kit.Panel(*node, "Panel", {0, 0}, size);
    auto* popup = node->AddComponent<PopupSalvageClear>();
    engine::Text* title = kit.Label(*panel, "txtTitle", {0, size.y / 2 - POPUP_TITLE_HEIGHT / 2},
                                    {size.x, POPUP_TITLE_HEIGHT}, "Area Cleared", FONT_TITLE);
    title->color = TEXT_TITLE;
    // The three counters stand side by side, one counter width from centre to centre, so their
    // edges meet. The panel has to be at least three counters wide to hold them.
    popup->txtGold = kit.Label(*panel, "txtGold", {-COUNTER.x, PADDING}, COUNTER, "", FONT_NUMBER);
    popup->txtGem = kit.Label(*panel, "txtGem", {0, PADDING}, COUNTER, "", FONT_NUMBER);
    popup->txtCrystal = kit.Label(*panel, "txtCrystal", {COUNTER.x, PADDING}, COUNTER, "", FONT_NUMBER);
    // Half the button's height is added to the padding because positions are centres, which leaves
    // one padding below the button.
    popup->btnClaim = kit.Button(*panel, "btnClaim", {0, -size.y / 2 + PADDING + BUTTON.y / 2}, BUTTON, "Claim")->button;
    node->SetActive(false);
    return popup;
}

/// The salvage HUD: treasures found, the three tools with their stock, the exit, its popups.
void AddHud(UiKit& kit, engine::Node& root) {
    using namespace UiStyle;
    // The HUD hangs under the root, beside the salvage node and not inside it, so switching the
    // field's node does not switch the HUD.
    engine::Node* ui = root.AddChild("SalvageUI");
    UiCanvas(*ui);
    auto* hud = ui->AddComponent<UIGroupSalvage>();
    engine::Node* top = ui->AddChild("Top");
    // Measured down from the middle of the top edge. With a margin of 40 and a touch size of 80
    // the centre is 80 below it and the strip begins right at the margin.
    UiKit::Place(*top, {0.5f, 1}, {0.5f, 1}, {0, -(SAFE_MARGIN + TOUCH / 2)}, {REFERENCE.x, TOUCH});
    hud->txtTreasure = kit.Label(*top, "txtTreasure", {0, 0}, {REFERENCE.x / 2, TOUCH}, "", FONT_TITLE);
    kit.Button(*top, "btnExit", {-REFERENCE.x / 2 + PADDING + BUTTON.x / 2, 0}, {BUTTON.x, TOUCH}, "Exit")
        ->button->onClick.AddListener([hud] { hud->Exit(); });
    // The tool buttons sit above the kept-clear bottom with room for their counts.
    engine::Node* bar = ui->AddChild("Tools");
    // The extra half touch size is the height of a count, so the counts' lower edges end exactly
    // at the safe margin.
    UiKit::Place(*bar, {0.5f, 0}, {0.5f, 0}, {0, SAFE_MARGIN + TOUCH / 2 + BUTTON.y / 2}, {REFERENCE.x, BUTTON.y});
    // The distance between button centres, one button and one padding, so the hook and the vacuum
    // stand evenly on both sides of the net.
    const float gap = BUTTON.x + PADDING;
    hud->txtHook = ToolButton(kit, *bar, *hud, SalvageToolType::Hook, -gap, "Hook");
    hud->txtNest = ToolButton(kit, *bar, *hud, SalvageToolType::Nest, 0, "Net");
    hud->txtVacuum = ToolButton(kit, *bar, *hud, SalvageToolType::Vacuum, gap, "Vacuum");
    // The popups are added after the bars, and each is stored in the HUD while still switched off.
    hud->popupNotEnoughTool = NotEnoughPopup(kit, *ui);
    hud->popupSalvageClear = ClearPopup(kit, *ui);
}

/// The battle HUD's way in: the salvage button raises the mode's start.
void AddEntryButton(UiKit& kit, engine::Node& root) {
    using namespace UiStyle;
    // The battle's HUD must already be under the root when this runs. Without it no entry button
    // is made, and the rest of the mode is built all the same.
    engine::Node* battleUi = root.FindChild("UI");
    engine::Node* hud = battleUi ? battleUi->FindChild("ScreenInGame") : nullptr;
    if (!hud) return;
    // Last in the HUD's column of side buttons, clear of the merge board.
    engine::Node* column = hud->FindChild("SideButtons");
    // Without a side column the button goes straight onto the HUD, so the way in is kept.
    engine::Node* corner = UiKit::Box(column ? *column : *hud, "Salvage", {0, 0}, HUD_SIDE_BUTTON);
    kit.Button(*corner, "btnSalvage", {0, 0}, HUD_SIDE_BUTTON, "Salvage")->button->onClick.AddListener(
        [] { EventController::RaiseEvent(EventName::EVENTRNS_NEW_GAME); });
}

}  // namespace

void SceneSteps::AddSalvage(engine::Node& root, const GameConfig& config) {
    // Used when the data config or its salvage table is missing: no item templates are registered
    // then, while the launchers, layouts and HUD are still built. It is declared ahead of the
    // reference because table may refer to it until the function ends.
    const SalvageConfig empty;
    const SalvageConfig& table =
        config.dataConfig && config.dataConfig->salvageConfig ? *config.dataConfig->salvageConfig : empty;
    engine::Node* salvage = root.AddChild("Salvage");
    auto* group = salvage->AddComponent<GamePlaySalvage>();
    engine::Node* cameraNode = salvage->AddChild("Salvage Camera");
    // Set back from the field, whose slots and launchers lie at z = 0.
    cameraNode->transform().SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the height, so the view covers y from -8 to 8 and takes in both the launchers at 6.2
    // and the lowest slots at -5.
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->backgroundColor = engine::Color{0.07f, 0.22f, 0.36f, 1.0f};
    group->mainCamera = camera;
    engine::Node* sea = salvage->AddChild("SalvageSea");
    SetSprite(*sea, "sea", SEA_ORDER);
    // The tint comes after SetSprite because the renderer fetched here has to be on the node
    // already.
    sea->GetComponent<engine::SpriteRenderer>()->color = engine::Color{0.55f, 0.7f, 0.85f, 1};
    // The templates go to the world and only their names to the group, so this step creates no
    // items.
    RegisterItems(root.world().templates(), table, *group);
    RegisterCurrencyPop(root.world().templates(), *group);
    AddLayouts(*salvage, *group);
    AddTools(*salvage, *group, table);
    UiKit kit(root.world());
    AddHud(kit, root);
    AddEntryButton(kit, root);
    // The mode manager is optional here. When it is present it gets the sea and the camera's node,
    // not the camera component, so it can switch them as nodes.
    if (engine::Node* modesNode = root.FindChild("GameMode"))
        if (auto* modes = modesNode->GetComponent<GameModeManager>()) {
            modes->bgSalvage = sea;
            modes->salvageCam = cameraNode;
        }
}

}  // namespace Drovik
