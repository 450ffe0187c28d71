#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BasePopup.h"
#include "ui/kit/UiKit.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace Drovik {

class KitButton;

/// An on/off switch. Its owner keeps the setting: it sets the state it saved and saves what
/// `onValueChanged` reports. Made by `UiKit::Toggle`.
class KitToggle : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    /// The knob, at the right end while on.
    engine::Ref<engine::Node> knob;
    /// A press's new state (not raised by `SetIsOn`).
    engine::Signal<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn);
    /// What a press does: flips the state and reports it.
    void Flip();

private:
    bool m_isOn = false;
    bool m_drawn = false;
};

/// A label counting down to zero in the formats of the game's clocks. It runs on real time
/// (on while the game is paused) or on game time (slowed and stopped with it), and writes its
/// text only when the second shown changes. Made by `UiKit::Countdown`.
class KitCountdown : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    KitClock clock = KitClock::Game;
    KitTimeFormat format = KitTimeFormat::Letters;
    /// Raised once when the count reaches zero.
    engine::Signal<> onDone;

    /// Counts down from `seconds` (a negative number counts as zero).
    void Begin(double seconds);
    void Stop() { m_running = false; }
    bool IsRunning() const { return m_running; }
    double Remaining() const { return m_remaining; }
    /// The text of `seconds` left in `format`.
    static std::string Text(int64_t seconds, KitTimeFormat format);

    void Update() override;

private:
    void Write();
    double m_remaining = 0;
    int64_t m_written = -1;
    bool m_running = false;
};

/// A button with a price that greys itself while its owner's check says the player cannot pay.
/// The check runs when it shows and every frame after; the look changes only when the answer
/// does. Made by `UiKit::PriceButton`.
class KitPriceButton : public engine::Component {
public:
    engine::Ref<KitButton> button;
    std::function<bool()> canAfford;

    /// Asks the check now.
    void Refresh();
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};

/// A question with a yes and a no: yes runs what was asked for, either closes it. Made by
/// `UiKit::Confirm`.
class KitConfirm : public BasePopup {
public:
    engine::Ref<engine::Text> txtMessage;
    engine::Ref<KitButton> btnYes;
    engine::Ref<KitButton> btnNo;

    /// Shows `message`; a press on yes hides the dialog and runs `onYes` once.
    void Ask(const std::string& message, std::function<void()> onYes);
    /// The yes button's handler.
    void Yes();

private:
    std::function<void()> m_onYes;
};

}  // namespace Drovik
