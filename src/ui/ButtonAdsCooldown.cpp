/*
 * Switches an offer between shown and hidden with two countdowns on unscaled time: `time` while it
 * is offered, `cooldown` while it is withheld. Activate starts or halts the counting, and Update
 * moves from one phase to the other. isCooldown marks the hidden phase and outlasts a halt, so
 * activating again does not bring the offer back early.
 */
#include "ui/ButtonAdsCooldown.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "modes/Game.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/kit/KitButton.h"

namespace Drovik {

namespace {

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.get(); n && n->activeSelf() != shown) n->SetActive(shown);
}

}  // namespace

void ButtonAdsCooldown::Activate(bool isActive) {
    auto game = Game();
    Show(adsAnimObj, game && game->isHaveAdsCooldown);
    Show(adsObj, isActive);
    isStartCount = isActive;
    // Overrides the line that showed the offer above: a hidden phase has to run out first.
    if (isCooldown) Show(adsObj, false);
    // A countdown that has run out is refilled; one still running continues where it halted.
    if (time <= 0) time = maxTime;
    if (cooldown <= 0) cooldown = COOLDOWN_SECONDS;
}

void ButtonAdsCooldown::Update() {
    if (!isStartCount) return;
    const float delta = engine::Time::unscaledDeltaTime();
    time -= delta;
    // The first cycle starts at 7 of 15 seconds, so the bar begins at about 0.47. The test avoids
    // dividing by a zero maxTime.
    if (engine::Image* fill = cooldownImage.get()) fill->SetFillAmount(maxTime > 0 ? time / maxTime : 0.0f);
    // The flag keeps this from repeating while `time` falls further below zero during the hidden
    // phase.
    if (time <= 0 && !isCooldown) {
        Show(adsObj, false);
        isCooldown = true;
    }
    if (!isCooldown) return;
    cooldown -= delta;
    if (cooldown > 0) return;
    Show(adsObj, true);
    isCooldown = false;
    // Both counters are refilled together for the next round.
    time = maxTime;
    cooldown = COOLDOWN_SECONDS;
}

engine::Ref<ButtonAdsCooldown> ButtonAdsCooldown::Build(UiKit& kit, engine::Node& parent, KitButton& offer) {
    engine::Node* root = parent.AddChild("ButtonAdsCooldown");
    auto* cool = root->AddComponent<ButtonAdsCooldown>();
    engine::Node* adsNode = offer.node();
    const auto* rect = adsNode->GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect ? rect->sizeDelta() : UiStyle::BUTTON_SQUARE;
    UiKit::ProgressBar bar = kit.Bar(*adsNode, "cooldown", {0, -size.y / 2 + UiStyle::PADDING / 2}, {size.x, UiStyle::PADDING / 2});
    // The bar must not catch clicks meant for the button beneath it.
    bar.root->GetComponent<engine::Image>()->raycastTarget = false;
    bar.fill->raycastTarget = false;
    cool->cooldownImage = bar.fill;
    engine::Node* glow = UiKit::Fill(*adsNode, "adsAnimObj");
    kit.Picture(*glow, {}, UiStyle::ACCENT)->raycastTarget = false;
    glow->GetComponent<engine::Image>()->color.a = UiStyle::BACKDROP.a / 2;
    glow->SetActive(false);
    cool->adsAnimObj = glow;
    cool->adsObj = adsNode;
    return cool;
}

}  // namespace Drovik
