#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/ScreenBehaviour.h"

namespace engine {
class Button;
}

namespace Drovik {

/// A screen, tab panel or popup of the battle scene: shows and hides with the transition of its
/// `EffectUI` components (instantly without one), keeps whether it is shown and focused, and
/// fires the six screen events in a fixed order. `UIGroup` registers it and hands the focus on.
class ScreenUI : public ScreenBehaviour {
public:
    using ScreenBehaviour::SetActive;

    // --- what `UIGroup::ShowScreen` hides along with showing this one ---
    bool isHideAllOtherScreen = false;
    std::vector<engine::Ref<ScreenUI>> listHideHaveEffect;
    std::vector<engine::Ref<ScreenUI>> listHideNoEffect;
    /// While this screen is open the background music is muffled; the HUD, under which the
    /// battle plays, clears it.
    bool isHaveAmbientSound = true;
    /// Buttons that hide themselves when clicked and come back whenever the screen shows.
    std::vector<engine::Ref<engine::Button>> listButtonHideOnClick;

    // --- the six screen events; the focus events' flag is true for a player-visible change ---
    engine::Signal<> onShow;
    engine::Signal<> onHide;
    engine::Signal<> onShowDone;
    engine::Signal<> onHideDone;
    engine::Signal<bool> onHaveFocus;
    engine::Signal<bool> onLostFocus;

    // --- state ---
    bool IsShow() const { return m_IsShow; }
    bool IsHide() const { return !m_IsShow; }
    bool IsFocus() const { return m_IsFocus; }
    /// Stacking number `UIGroup` gives when the screen shows; 0 after `UIGroup::HideScreen`.
    int32_t ShowOrder() const { return m_ShowOrder; }
    void SetShowOrder(int32_t order) { m_ShowOrder = order; }
    /// The HUD answers false: the game runs under it.
    virtual bool IS_PAUSE_GAME() const { return true; }

    // --- showing and hiding ---
    /// Instant show or hide, no transition and no already-shown guard; the focus events get false.
    void SetActive(bool isActive) override;
    /// A button of `listButtonHideOnClick` first hides itself, then runs the action.
    void SetEvent(engine::Button* button, std::function<void()> action) override;
    /// Registers the screen in `Pool` under its run-time class and takes `IsShow` from its own
    /// active flag. `UIGroup::LocateGroup` calls it once.
    virtual void LocateScreen();
    /// Nothing when shown already.
    virtual void Show();
    /// Nothing when hidden already.
    virtual void Hide();
    virtual void LostFocus();
    virtual void HaveFocus();
    void ShowButtonHideOnClick();
    void TestShow() { Show(); }
    void TestHide() { Hide(); }
    /// Where the screen enters while it is active in the scene, from now on (`UIGroup` lists it).
    void TrackActive(std::weak_ptr<std::vector<engine::Ref<ScreenUI>>> active);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SetShowState(bool isShow) {
        m_IsShow = isShow;
        m_IsFocus = isShow;
    }

private:
    bool m_IsShow = false;
    bool m_IsFocus = false;
    int32_t m_ShowOrder = 0;
    std::weak_ptr<std::vector<engine::Ref<ScreenUI>>> m_Active;
};

}  // namespace Drovik
