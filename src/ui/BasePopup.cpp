/*
 * Runs a popup's showing and hiding as scale tweens that share one id. Show and Hide return at
 * once while isLockClick is set; otherwise they kill the tween of that id and start a new one,
 * which ends in ShowDone or HideDone. Without animation or panel they finish within the call. That
 * changes the event order: onShow and onHide come before the matching done event when animated,
 * after it when not.
 */
#include "ui/BasePopup.h"

#include "engine/AspectRatioFitter.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

std::string BasePopup::TweenID() const { return "Anim" + std::to_string(node()->GetInstanceID()); }

void BasePopup::OnCreate() {
    // The Ref makes a click do nothing once the popup is gone.
    SetEvent(btnClose.get(), [self = engine::Ref<BasePopup>(this)] {
        if (BasePopup* popup = self.get()) popup->OnHideClick();
    });
}

void BasePopup::Show() {
    if (isLockClick) return;
    engine::TweenManager& tweens = world().tweens();
    tweens.Kill(TweenID());
    SetShowState(true);
    // As for every screen: a claim button that hid itself is back for the next showing.
    ShowButtonHideOnClick();
    node()->SetActive(true);
    if (engine::Node* back = blackPanel.get()) back->SetActive(isShowBlackPanel);
    engine::Node* panel = mainPanel.get();
    if (panel) {
        // A finished scale-out leaves the panel at 0, so full size is restored first; otherwise
        // the target read below would be 0 and the panel would stay invisible.
        panel->transform().SetLocalScale({1, 1, 1});
        if (auto* fitter = panel->GetComponent<engine::AspectRatioFitter>()) fitter->Apply();
    }
    if (isHaveAnim && panel) {
        // Held until ShowDone clears it, so a tween stopped before its end would leave the popup
        // locked.
        isLockClick = true;
        const engine::Vector3 target = panel->transform().localScale();
        panel->transform().SetLocalScale({0, 0, 0});
        tweens.Scale(panel, target, TWEEN_TIME)
            .SetEase(engine::Ease::InQuad)
            .SetId(TweenID())
            .SetUnscaled()
            .OnComplete([self = engine::Ref<BasePopup>(this)] {
                if (BasePopup* popup = self.get()) popup->ShowDone();
            });
    } else {
        onShowDone.Invoke();
    }
    onShow.Invoke();
    onHaveFocus.Invoke(true);
}

void BasePopup::Hide() {
    if (isLockClick) return;
    engine::TweenManager& tweens = world().tweens();
    tweens.Kill(TweenID());
    SetShowState(false);
    engine::Node* panel = mainPanel.get();
    if (isHaveAnim && panel) {
        isLockClick = true;
        // The node stays active while the panel shrinks; HideDone deactivates it.
        tweens.Scale(panel, 0.0f, TWEEN_TIME)
            .SetEase(engine::Ease::InBack)
            .SetId(TweenID())
            .SetUnscaled()
            .OnComplete([self = engine::Ref<BasePopup>(this)] {
                if (BasePopup* popup = self.get()) popup->HideDone();
            });
    } else {
        node()->SetActive(false);
        onHideDone.Invoke();
    }
    onHide.Invoke();
    onLostFocus.Invoke(true);
}

void BasePopup::ShowDone() {
    isLockClick = false;
    onShowDone.Invoke();
}

void BasePopup::HideDone() {
    // Unlocked before the event, so a listener may call Show straight away.
    isLockClick = false;
    node()->SetActive(false);
    onHideDone.Invoke();
}

void BasePopup::OnDestroy() { world().tweens().Kill(TweenID()); }

}  // namespace Drovik
