/*
 * Shows and hides toasts, and animates the text toast with one tween sequence that fades, raises
 * and scales it together. When the sequence completes, the toast hides itself, which clears the
 * showing flag and lets the next Show through.
 */
#include "ui/ToastNotify.h"

#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

void BaseToast::Show() {
    m_IsShowing = true;
    node()->SetActive(true);
}

void BaseToast::Hide() {
    m_IsShowing = false;
    node()->SetActive(false);
}

engine::RectTransform* ToastNotify::RectTrans() { return SingleGet<engine::RectTransform>(); }
engine::CanvasGroup* ToastNotify::CanvasGr() { return SingleGet<engine::CanvasGroup>(); }
engine::Text* ToastNotify::TxtContent() { return SingleGetChild<engine::Text>(true); }

ToastNotify& ToastNotify::SetContent(const std::string& content) {
    m_Content = content;
    if (engine::Text* text = TxtContent()) text->text = content;
    return *this;
}

void ToastNotify::Show() {
    if (IsShowing()) return;
    BaseToast::Show();
    engine::Node* self = node();
    // Each run starts from the local origin, because the previous rise moved the node.
    self->transform().SetLocalPosition({0, 0, 0});
    engine::TweenManager& tweens = world().tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    if (engine::CanvasGroup* group = CanvasGr()) {
        group->alpha = 0;
        sequence.Join(tweens.Fade(group, 1.0f, FADE_SECONDS).SetEase(engine::Ease::InOutQuad));
    }
    sequence.Join(tweens.MoveY(self, RISE_TO, FADE_SECONDS).SetEase(engine::Ease::InOutQuad));
    // This longest tween sets the length of the sequence: fade and rise end at 0.5 s and the hide
    // comes at 1.2 s, so the toast stays up for another 0.7 s.
    sequence.Join(tweens.Scale(self, GROW_TO, SHOW_SECONDS).SetEase(engine::Ease::OutQuad));
    sequence.SetTarget(engine::Ref<engine::Node>(self)).OnComplete([toast = engine::Ref<ToastNotify>(this)] {
        if (ToastNotify* t = toast.get()) t->Hide();
    });
}

void ToastNotify::ShowAdsNotReady() { SetContent(ADS_NOT_READY).Show(); }

}  // namespace Drovik
