// The scene builder's UI: the canvas, the battle HUD and the level screens. A new screen is
// one more function here and one more line in `AddScreens`.
#include <string>

#include "app/scene/SceneSteps.h"
#include "core/Pool.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/UIGroup.h"

namespace Drovik {
namespace {

// The UI's reference screen and the level screens' look, in its units.
constexpr float UI_WIDTH = 1080;
constexpr float UI_HEIGHT = 1920;
constexpr float PANEL_WIDTH = 860;
constexpr float PANEL_HEIGHT = 400;
constexpr int LARGE_FONT = 84;
constexpr int HUD_FONT = 56;
constexpr int SMALL_FONT = 44;
constexpr engine::Color DIM_COLOR{0, 0, 0, 0.45f};
constexpr engine::Color WIN_PANEL_COLOR{0.1f, 0.16f, 0.24f, 0.97f};
constexpr engine::Color WIN_TEXT_COLOR{1.0f, 0.84f, 0.25f, 1};
constexpr engine::Color LOSE_PANEL_COLOR{0.24f, 0.08f, 0.1f, 0.97f};
constexpr engine::Color LOSE_TEXT_COLOR{1.0f, 0.45f, 0.4f, 1};

/// Places a rectangle: `anchorMin` equal to `anchorMax` pins a box of `size` at `position`
/// from that anchor; a span stretches it, with `size` as the margin's size delta.
engine::RectTransform* Place(engine::Node& node, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 position, engine::Vector2 size) {
    auto* rect = node.GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

/// The screen-sized canvas the HUD and the level screens are laid out on, in the units of a
/// 1080 × 1920 portrait screen.
void UiCanvas(engine::Node& uiNode) {
    auto* canvas = uiNode.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = uiNode.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {UI_WIDTH, UI_HEIGHT};
    scaler->matchWidthOrHeight = 0;
}

/// A screen covering the whole canvas.
engine::Node* ScreenNode(engine::Node& uiNode, const std::string& name) {
    engine::Node* screen = uiNode.AddChild(name);
    Place(*screen, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    return screen;
}

/// A centred label. Nothing drawn takes presses, so a tap still reaches the battle.
engine::Text* Label(engine::Node& parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                    int fontSize, engine::Color color) {
    engine::Node* node = parent.AddChild(name);
    Place(*node, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

/// A level screen's look: the battle dimmed, a panel across the middle and its headline.
engine::Text* Banner(engine::Node& screen, engine::Color panelColor, engine::Color textColor) {
    engine::Node* dim = screen.AddChild("Dim");
    Place(*dim, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* shade = dim->AddComponent<engine::Image>();
    shade->color = DIM_COLOR;
    shade->raycastTarget = false;
    engine::Node* panel = screen.AddChild("Panel");
    Place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    auto* back = panel->AddComponent<engine::Image>();
    back->color = panelColor;
    back->raycastTarget = false;
    return Label(*panel, "txtHeadline", {0, 40}, {PANEL_WIDTH - 40, 140}, LARGE_FONT, textColor);
}

/// The battle HUD: the level line at the top of the screen.
ScreenInGame* BattleHud(engine::Node& uiNode) {
    engine::Node* node = ScreenNode(uiNode, "ScreenInGame");
    auto* hud = node->AddComponent<ScreenInGame>();
    engine::Node* top = node->AddChild("Top");
    Place(*top, {0.5f, 1}, {0.5f, 1}, {0, -90}, {UI_WIDTH, 120});
    hud->txtLevel = Label(*top, "txtLevel", {0, 0}, {UI_WIDTH, 120}, HUD_FONT, engine::Color::white());
    Pool::Set(hud);
    return hud;
}

/// The won level's banner; hidden until a win.
ScreenLevelWin* LevelWinScreen(engine::Node& uiNode) {
    engine::Node* node = ScreenNode(uiNode, "ScreenLevelWin");
    auto* win = node->AddComponent<ScreenLevelWin>();
    win->txtLevel = Banner(*node, WIN_PANEL_COLOR, WIN_TEXT_COLOR);
    node->SetActive(false);
    return win;
}

/// The loss's banner with its reason and the seconds until it closes; hidden until a loss.
ScreenLevelLose* LevelLoseScreen(engine::Node& uiNode) {
    engine::Node* node = ScreenNode(uiNode, "ScreenLevelLose");
    auto* lose = node->AddComponent<ScreenLevelLose>();
    lose->maxTime = ScreenLevelLose::AUTO_CLOSE;
    lose->txtLose = Banner(*node, LOSE_PANEL_COLOR, LOSE_TEXT_COLOR);
    lose->txtTime = Label(*lose->txtLose->node()->parent(), "txtTime", {0, -110}, {760, 80}, SMALL_FONT,
                          engine::Color::white());
    node->SetActive(false);
    return lose;
}

}  // namespace

void SceneSteps::AddScreens(engine::Node& root) {
    engine::Node* uiNode = root.AddChild("UI");
    // Presses on the interface stay there; the rest reach the battle as taps.
    root.AddChild("EventSystem")->AddComponent<engine::EventSystem>();
    auto* ui = uiNode->AddComponent<UIGroup>();
    UiCanvas(*uiNode);
    ui->screenInGame = BattleHud(*uiNode);
    ui->screenLevelWin = LevelWinScreen(*uiNode);
    ui->screenLevelLose = LevelLoseScreen(*uiNode);
}

}  // namespace Drovik
