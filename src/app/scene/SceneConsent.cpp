// The consent gate's canvas, laid out with the kit.
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/ConsentController.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {
namespace {

// Above the game's interface and the advertisements' overlay.
constexpr int CONSENT_SORTING = 2000;
constexpr const char* TITLE = "Your privacy";
constexpr const char* MESSAGE = "We and our partners use data to run the game, show advertisements and measure them.";

}  // namespace

// The controller sits on the root node and everything the player sees hangs under the canvas
// child, so the canvas can be switched off without putting the controller to sleep.
ConsentController* ConsentController::Build(engine::World& world) {
    engine::Node* root = world.CreateNode("Consent");
    auto* consent = root->AddComponent<ConsentController>();
    engine::Node* canvasNode = root->AddChild("CanvasConsent");
    auto* canvas = canvasNode->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = CONSENT_SORTING;
    auto* scaler = canvasNode->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = UiStyle::REFERENCE;
    scaler->matchWidthOrHeight = 0;
    // The game's own event system sleeps with the scene until consent is given.
    canvasNode->AddChild("EventSystem")->AddComponent<engine::EventSystem>();
    // Switched off before the rest is added, so backdrop, loading picture and panel are all built
    // hidden under it.
    canvasNode->SetActive(false);

    UiKit kit(world);
    engine::Node* backdrop = UiKit::Fill(*canvasNode, "Backdrop");
    kit.Picture(*backdrop, {}, UiStyle::SEA_DEEP);
    engine::Node* loading = UiKit::Box(*canvasNode, "Loading", {0, 0}, UiStyle::ICON);
    kit.Picture(*loading, UiStyle::SPRITE_BAR_FILL, UiStyle::ACCENT)->raycastTarget = false;

    const engine::Vector2 panelSize{UiStyle::POPUP.x, UiStyle::POPUP.y / 2};
    engine::Node* panel = kit.Panel(*canvasNode, "PanelConsent", {0, 0}, panelSize);
    const float inner = panelSize.x - 2 * UiStyle::PADDING;
    // Positions count from the panel's centre. A panel 600 high with a padding of 20 and a title
    // 80 high gives 300 - 20 - 40 = 240, which leaves one padding above the title.
    const float top = panelSize.y / 2 - UiStyle::PADDING - UiStyle::POPUP_TITLE_HEIGHT / 2;
    kit.Label(*panel, "Title", {0, top}, {inner, UiStyle::POPUP_TITLE_HEIGHT}, TITLE, UiStyle::FONT_TITLE)->color =
        UiStyle::TEXT_TITLE;
    kit.Label(*panel, "Message", {0, 0}, {inner, UiStyle::POPUP_TITLE_HEIGHT * 2}, MESSAGE, UiStyle::FONT_BODY);
    const float buttonsY = -panelSize.y / 2 + UiStyle::PADDING + UiStyle::BUTTON.y / 2;
    // Half a button plus half a padding to each side leaves exactly one padding between the two:
    // with a width of 200 and a padding of 20 the centres are at ±110 and the inner edges at ±10.
    const float buttonsX = (UiStyle::BUTTON.x + UiStyle::PADDING) / 2;
    KitButton* privacy = kit.Button(*panel, "Privacy", {-buttonsX, buttonsY}, UiStyle::BUTTON, "Privacy");
    KitButton* accept = kit.Button(*panel, "Accept", {buttonsX, buttonsY}, UiStyle::BUTTON, "Accept");
    // The panel has its own switch besides the canvas's: turning the canvas on shows the backdrop
    // and the loading picture, and the buttons stay hidden until the panel is turned on too.
    panel->SetActive(false);

    consent->canvasConsent = canvasNode;
    consent->loadingObj = loading;
    consent->panelConsent = panel;
    consent->btnConsentURL = privacy->button;
    consent->btnAccept = accept->button;
    return consent;
}

}  // namespace Drovik
