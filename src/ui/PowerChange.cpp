/*
 * Shows a change of power as a short pop: one label is filled, then the node rises and swells,
 * settles, waits and fades out. `Build` leaves it active but transparent so that `Start` can
 * record the rest position, which means `Start` has to run before the first `Show`. Once a pop has
 * finished, the node is switched off until the next one.
 */
#include "ui/PowerChange.h"

#include "core/NumberHelper.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

// It rests where the HUD laid it out: on a screen-space canvas a fixed world point would be a
// corner pixel, off the screen.
void PowerChange::Start() { m_pos = transform().position(); }

// Only a change above zero is green and gets a plus; zero falls to the red side.
std::string PowerChange::PowerText(const BigInteger& pow, const BigInteger& change) {
    const bool up = change.Sign() > 0;
    std::string text = NumberHelper::ToStringValue(pow);
    text += "<color=";
    text += up ? "green" : "red";
    text += '>';
    if (up) text += '+';
    text += NumberHelper::ToStringValue(change);
    return text;
}

void PowerChange::Show(const BigInteger& pow, const BigInteger& change) {
    // Stops a pop still running, whose moves and final hide would otherwise act on this one.
    m_Tween.Kill();
    if (engine::Text* text = powerTxt.get()) text->text = PowerText(pow, change);
    engine::Node* self = node();
    self->SetActive(true);
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 1;
    // `m_pos` is in world space but RISE is in reference pixels, so the scale converts it: at a
    // scale of 0.5 the start is 20 units lower.
    transform().SetPosition(m_pos - engine::Vector3{0, RISE * transform().lossyScale().y, 0});
    engine::TweenManager& tweens = world().tweens();
    m_Tween = tweens.CreateSequence();
    m_Tween.Append(tweens.Move(self, m_pos, GROW_SECONDS).SetEase(engine::Ease::InOutCubic))
        .Join(tweens.Scale(self, 1.2f, GROW_SECONDS).SetEase(engine::Ease::InOutCubic))
        .Append(tweens.Scale(self, 1.0f, SETTLE_SECONDS).SetEase(engine::Ease::OutCubic))
        .AppendInterval(HOLD_SECONDS);
    // Both branches last 1 second, so the pop hides after 0.2 + 0.2 + 0.2 + 1.0 = 1.6 seconds with
    // or without a group.
    if (engine::CanvasGroup* group = canvasGroup.get()) m_Tween.Append(tweens.Fade(group, 0.0f, FADE_SECONDS));
    else m_Tween.AppendInterval(FADE_SECONDS);
    engine::Ref<engine::Node> ref(self);
    m_Tween.SetUnscaled().SetTarget(ref).OnComplete([ref] {
        if (engine::Node* n = ref.get()) n->SetActive(false);
    });
}

engine::Ref<PowerChange> PowerChange::Build(UiKit& kit, engine::Node& parent, engine::Vector2 position) {
    engine::Node* root = UiKit::Box(parent, "PowerChange", position, UiStyle::POWER_POP);
    auto* pop = root->AddComponent<PowerChange>();
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    // Unseen until the first change; active so that it takes its place at the start.
    group->alpha = 0;
    pop->canvasGroup = group;
    pop->powerTxt = kit.Label(*root, "powerTxt", {0, 0}, UiStyle::POWER_POP, "", UiStyle::FONT_NUMBER);
    pop->powerChangeTxt = kit.Label(*root, "powerChangeTxt", {0, 0}, UiStyle::POWER_POP, "", UiStyle::FONT_NUMBER);
    return pop;
}

}  // namespace Drovik
