/*
 * Drives a screen's shown and focused state and raises its events. Show and Hide change the state
 * first, then start the transition, whose callback raises the done event; SetActive switches the
 * node at once and raises the same events without a transition. Separately, the enable and disable
 * hooks keep a weakly held list of active screens up to date.
 */
#include "ui/ScreenUI.h"

#include <algorithm>
#include <typeindex>

#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "ui/EffectUI.h"

namespace Drovik {

void ScreenBehaviour::SetEvent(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // A button carries one action at a time: setting a new one drops the listeners added before,
    // so repeated calls don't stack up.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void ScreenUI::SetEvent(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    const bool hidesItself = std::any_of(listButtonHideOnClick.begin(), listButtonHideOnClick.end(),
                                         [button](const engine::Ref<engine::Button>& b) { return b.get() == button; });
    if (!hidesItself) return ScreenBehaviour::SetEvent(button, std::move(action));
    button->onClick.RemoveAllListeners();
    // The hiding listener goes first, so the action already sees the button gone.
    button->onClick.AddListener([self = engine::Ref<engine::Button>(button)] {
        if (engine::Button* b = self.get()) b->node()->SetActive(false);
    });
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void ScreenUI::LocateScreen() {
    Pool::Set(std::type_index(typeid(*this)), this);
    m_IsShow = node()->activeSelf();
}

void ScreenUI::SetActive(bool isActive) {
    SetShowState(isActive);
    node()->SetActive(isActive);
    if (isActive) {
        // With no transition to wait for, the done event is raised before the show event.
        onShowDone.Invoke();
        onShow.Invoke();
        onHaveFocus.Invoke(false);
    } else {
        onHideDone.Invoke();
        onHide.Invoke();
        onLostFocus.Invoke(false);
    }
}

void ScreenUI::Show() {
    if (m_IsShow) return;
    // The state changes before the transition starts, so a second Show during it returns at the
    // guard above, while a Hide is let through.
    SetShowState(true);
    ShowButtonHideOnClick();
    engine::Ref<ScreenUI> self(this);
    EffectUI::DoShowHide(node(), true, [self](bool) {
        if (ScreenUI* screen = self.get()) screen->onShowDone.Invoke();
    });
    onShow.Invoke();
    onHaveFocus.Invoke(true);
}

void ScreenUI::Hide() {
    if (!m_IsShow) return;
    SetShowState(false);
    engine::Ref<ScreenUI> self(this);
    EffectUI::DoShowHide(node(), false, [self](bool) {
        if (ScreenUI* screen = self.get()) screen->onHideDone.Invoke();
    });
    onHide.Invoke();
    onLostFocus.Invoke(true);
}

void ScreenUI::HaveFocus() {
    if (m_IsFocus) return;
    m_IsFocus = true;
    onHaveFocus.Invoke(false);
}

void ScreenUI::LostFocus() {
    if (!m_IsFocus) return;
    m_IsFocus = false;
    onLostFocus.Invoke(false);
}

void ScreenUI::TrackActive(std::weak_ptr<std::vector<engine::Ref<ScreenUI>>> active) {
    m_Active = std::move(active);
    // A node that is already active may get no further OnEnable, so it is entered by hand; the
    // duplicate check there keeps a repeated call from listing it twice.
    if (node()->activeInHierarchy()) OnEnable();
}

void ScreenUI::OnEnable() {
    if (auto active = m_Active.lock())
        if (std::none_of(active->begin(), active->end(), [this](const auto& ref) { return ref.get() == this; }))
            active->emplace_back(this);
}

void ScreenUI::OnDisable() {
    // Entries whose screen is gone are swept out along with this one.
    if (auto active = m_Active.lock())
        std::erase_if(*active, [this](const auto& ref) { return !ref.get() || ref.get() == this; });
}

void ScreenUI::ShowButtonHideOnClick() {
    for (const auto& button : listButtonHideOnClick)
        if (engine::Button* b = button.get()) b->node()->SetActive(true);
}

}  // namespace Drovik
