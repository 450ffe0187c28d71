#pragma once
#include <string>

#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Drovik {

/// A popup: its main panel scales in and out on real time (it works while the game is paused),
/// and while either runs its clicks are locked: a show or hide that arrives then is dropped.
class BasePopup : public ScreenUI {
public:
    /// May be absent.
    engine::Ref<engine::Button> btnClose;
    /// The dimming backdrop; it lies below the popup's object and goes with it.
    engine::Ref<engine::Node> blackPanel;
    /// The content, the object that scales.
    engine::Ref<engine::Node> mainPanel;
    bool isHaveAnim = true;
    bool isShowBlackPanel = true;
    float TWEEN_TIME = 0.3f;
    /// Set while the scale-in or scale-out runs; popups test it in their own buttons.
    bool isLockClick = false;

    /// "Anim" and the popup object's instance id: the id of its scale tween.
    std::string TweenID() const;
    /// No already-shown guard: showing a shown popup replays its entrance.
    void Show() override;
    /// No already-hidden guard.
    void Hide() override;
    /// The close button's handler.
    virtual void OnHideClick() { Hide(); }

protected:
    /// Runs once, when the popup's object is first activated: binds the close button. A
    /// subclass that overrides it calls this one, or its close button stays dead.
    virtual void OnCreate();
    void Awake() override { OnCreate(); }
    void OnDestroy() override;

private:
    // The ends of the scale-in and scale-out.
    void ShowDone();
    void HideDone();
};

}  // namespace Drovik
