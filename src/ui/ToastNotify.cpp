#include "ui/ToastNotify.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace Drovik {

ToastNotify& ToastNotify::SetContent(const std::string& content) {
    m_Content = content;
    if (engine::Text* text = node()->GetComponentInChildren<engine::Text>(true)) text->text = content;
    return *this;
}

void ToastNotify::Show() {
    if (m_IsShowing) return;
    m_IsShowing = true;
    node()->SetActive(true);
    engine::Ref<ToastNotify> self(this);
    world().tweens().DelayedCall(SHOW_SECONDS, [self] {
        if (ToastNotify* toast = self.get()) toast->Hide();
    });
}

void ToastNotify::Hide() {
    m_IsShowing = false;
    node()->SetActive(false);
}

void ToastNotify::ShowAdsNotReady() { SetContent(ADS_NOT_READY).Show(); }

}  // namespace Drovik
