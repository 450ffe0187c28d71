// The scene builder's UI: the canvas, then every screen and popup of the UI root's list
// (ui/ScreenList.h), the hint hand, the toasts and the purchase overlay.
#include <string>

#include "app/scene/SceneSteps.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"
#include "ui/HandSuggestion.h"
#include "ui/Popups.h"
#include "ui/ScreenHeaders.h"
#include "ui/ScreenList.h"
#include "ui/ToastGroup.h"
#include "ui/ToastNotify.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {
namespace {

/// What the builders of the list build under. Screens come in a first pass, popups in a
/// second, under their own node, so every popup draws over every screen.
struct Builders {
    UiKit& kit;
    engine::Node& uiNode;
    UIGroup& ui;
    engine::Node* popups = nullptr;
    bool popupPass = false;
};

template <class T>
void BuildHud(Builders& b, const char* /*name*/) {
    if (!b.popupPass) T::Build(b.kit, b.uiNode, b.ui);
}

template <class T>
void BuildScreen(Builders& b, const char* /*name*/) {
    if (!b.popupPass) T::Build(b.kit, b.uiNode);
}

/// The shop container, hidden, and its summon panel; it is one of the tab containers.
template <class T>
void BuildShop(Builders& b, const char* name) {
    if (b.popupPass) return;
    T* shop = ShellScreen<T>(b.kit, b.uiNode, name, "Shop").get();
    shop->screenPanelSummon = ScreenPanelSummon::Build(b.kit, *shop->node());
    shop->listScreenPanel.emplace_back(shop->screenPanelSummon.get());
    b.ui.listPanel.emplace_back(shop->node());
}

template <class T>
void BuildInShop(Builders& /*b*/, const char* /*name*/) {}

template <class T>
void BuildPopup(Builders& b, const char* /*name*/) {
    if (b.popupPass) T::Build(b.kit, *b.popups);
}

template <class T>
void BuildShell(Builders& b, const char* name, const char* title) {
    if (b.popupPass) ShellPopup<T>(b.kit, *b.popups, name, title);
}

void BuildList(Builders& b) {
#define TIDEWAR_BUILD_SCREEN(accessor, T, kind, ...) Build##kind<T>(b, #T __VA_OPT__(, ) __VA_ARGS__);
    TIDEWAR_ALL_SCREENS(TIDEWAR_BUILD_SCREEN)
#undef TIDEWAR_BUILD_SCREEN
}

}  // namespace

void SceneSteps::UiCanvas(engine::Node& uiNode) {
    auto* canvas = uiNode.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    auto* scaler = uiNode.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = UiStyle::REFERENCE;
    scaler->matchWidthOrHeight = 0;
}

void SceneSteps::AddScreens(engine::Node& root) {
    engine::Node* uiNode = root.AddChild("UI");
    // Presses on the interface stay there; the rest reach the battle as taps.
    root.AddChild("EventSystem")->AddComponent<engine::EventSystem>();
    auto* ui = uiNode->AddComponent<UIGroup>();
    UiCanvas(*uiNode);
    UiKit kit(root.world());
    Builders builders{kit, *uiNode, *ui};
    BuildList(builders);
    // Popups draw over every screen; the hint hand and the toasts over the popups.
    engine::Node* popupsNode = UiKit::Fill(*uiNode, "Popups");
    ui->popups = popupsNode->AddComponent<Popups>();
    builders.popups = popupsNode;
    builders.popupPass = true;
    BuildList(builders);
    ui->handSuggest = HandSuggestion::Build(kit, *uiNode);
    engine::Node* toasts = UiKit::Fill(*uiNode, "Toasts");
    toasts->AddComponent<ToastGroup>();
    kit.Toast(*toasts, "ToastNotify");
    // Covers the screen while the store answers a purchase; last, so it draws over the toasts.
    engine::Node* loading = UiKit::Fill(*uiNode, "Loading");
    loading->SetActive(false);
    ui->loadingObj = loading;
}

}  // namespace Drovik
