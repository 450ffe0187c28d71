/*
 * Picks the component whose direction matches the request and plays it as a fade, a slide or a
 * plain switch of the active flag. A show activates the object before its tween, a hide
 * deactivates it only once the tween has ended, and the stored callback comes last. The running
 * transition carries an id, by which a repeat or the end of the component kills it.
 */
#include "ui/EffectUI.h"

#include "engine/CanvasGroup.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

std::string EffectUI::EffectID() const {
    return std::string("EffectUI_") + (action == ActionType::SHOW ? "SHOW" : "HIDE") +
           std::to_string(node()->GetInstanceID());
}

void EffectUI::DoShowHide(engine::Node* obj, bool isShow, std::function<void(bool)> onDone) {
    // Without an object nothing happens, and the callback does not run either.
    if (!obj) return;
    const ActionType wanted = isShow ? ActionType::SHOW : ActionType::HIDE;
    EffectUI* chosen = nullptr;
    for (EffectUI* effect : obj->GetComponents<EffectUI>())
        if (effect->action == wanted) chosen = effect;
    if (!chosen) {
        obj->SetActive(isShow);
        if (onDone) onDone(isShow);
        return;
    }
    chosen->onDone = std::move(onDone);
    chosen->DoShowHide(isShow);
}

void EffectUI::TestEffect() {
    if (action != ActionType::SHOW && action != ActionType::HIDE) return;
    onDone = {};
    DoShowHide(action == ActionType::SHOW);
}

// A transition left running would call back into a component that is gone.
void EffectUI::OnDestroy() { world().tweens().Kill(EffectID()); }

void EffectUI::DoShowHide(bool isShow) {
    engine::Node* obj = node();
    if (effect == EffectType::INSTANTLY) {
        obj->SetActive(isShow);
        if (onDone) onDone(isShow);
        return;
    }
    engine::TweenManager& tweens = world().tweens();
    const std::string id = EffectID();
    tweens.Kill(id);
    if (!obj->activeSelf()) obj->SetActive(true);
    engine::Tween move;
    if (effect == EffectType::GROUP_CANVAS_FADE) {
        auto* group = obj->GetOrAddComponent<engine::CanvasGroup>();
        group->alpha = isShow ? 0.0f : 1.0f;
        move = tweens.Fade(group, isShow ? 1.0f : 0.0f, time);
    } else {
        auto* rect = obj->GetOrAddComponent<engine::RectTransform>();
        // The size is read before the anchors move to a single point and written back after, so a
        // rect stretched to its parent keeps its size for the slide.
        const engine::Vector2 size = rect->size();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        // A rect 1080 wide slides from x 1080 to 0 when shown and from 0 to -1080 when hidden.
        rect->SetAnchoredPosition({isShow ? size.x : 0.0f, rect->anchoredPosition().y});
        move = tweens.AnchorPosX(rect, isShow ? 0.0f : -size.x, time);
    }
    move.SetEase(ease);
    engine::Ref<EffectUI> self(this);
    tweens.CreateSequence()
        .Append(move)
        .SetId(id)
        .SetUnscaled()
        .OnComplete([self, isShow] {
            EffectUI* effectUi = self.get();
            if (!effectUi) return;
            if (!isShow) effectUi->node()->SetActive(false);
            if (effectUi->onDone) effectUi->onDone(isShow);
        });
}

}  // namespace Drovik
