/*
 * Runs the kit's small controls, each of which keeps its own state and redraws only when what it
 * shows changes. A switch flips and reports, and a countdown loses the frame's time in Update and
 * raises its signal at zero. A price button polls its owner's check, and a dialog holds one
 * pending action until yes is pressed.
 */
#include "ui/kit/KitControls.h"

#include <algorithm>
#include <cmath>

#include "state/StringHelperGameplay.h"
#include "core/TimeSpan.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "services/TimeModule.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

void KitToggle::SetIsOn(bool isOn) {
    // The first call draws even for off, which m_isOn already holds, because nothing has been
    // placed yet.
    if (m_drawn && isOn == m_isOn) return;
    m_isOn = isOn;
    m_drawn = true;
    if (engine::Image* image = background.get()) image->color = isOn ? UiStyle::CAN_AFFORD : UiStyle::CANNOT_AFFORD;
    if (engine::Node* k = knob.get())
        if (auto* rect = k->GetComponent<engine::RectTransform>()) {
            // Anchor and pivot share one point, so the knob sits flush with that end whatever the
            // track's width.
            const engine::Vector2 end{isOn ? 1.0f : 0.0f, 0.5f};
            rect->SetAnchors(end, end);
            rect->SetPivot(end);
            rect->SetAnchoredPosition({0, 0});
        }
}

void KitToggle::Flip() {
    SetIsOn(!m_isOn);
    onValueChanged.Invoke(m_isOn);
}

std::string KitCountdown::Text(int64_t seconds, KitTimeFormat format) {
    seconds = std::max<int64_t>(0, seconds);
    switch (format) {
        case KitTimeFormat::Letters:
            return StringHelperGameplay::GetTimeFormat(TimeSpan::FromSeconds(static_cast<double>(seconds)));
        case KitTimeFormat::Digits:
        case KitTimeFormat::DigitsFull: {
            TimeModule time;
            time.SetTotalSeconds(seconds);
            return format == KitTimeFormat::Digits ? time.GetTimeString(false) : time.GetTimeStringMin3(false);
        }
    }
    return {};
}

void KitCountdown::Begin(double seconds) {
    m_remaining = std::max(0.0, seconds);
    m_running = true;
    // No shown second is negative, so -1 forces the first write even when the new count starts on
    // the second last shown.
    m_written = -1;
    Write();
}

void KitCountdown::Write() {
    // A count shows the seconds begun: 0.4 s left still reads one second.
    const auto shown = static_cast<int64_t>(std::ceil(m_remaining));
    if (shown == m_written) return;
    m_written = shown;
    if (engine::Text* text = label.get()) text->text = Text(shown, format);
}

void KitCountdown::Update() {
    if (!m_running) return;
    const float step = clock == KitClock::Real ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    m_remaining = std::max(0.0, m_remaining - static_cast<double>(step));
    Write();
    // Begin(0) writes zero at once, but its signal comes here, in the next Update.
    if (m_remaining > 0) return;
    // Cleared before the signal, so a listener may call Begin and its new count keeps running.
    m_running = false;
    onDone.Invoke();
}

void KitPriceButton::Refresh() {
    KitButton* kit = button.get();
    if (!kit || !canAfford) return;
    const bool greyed = !canAfford();
    if (greyed != kit->IsGreyed()) kit->SetGreyed(greyed);
}

void KitConfirm::Ask(const std::string& message, std::function<void()> onYes) {
    if (engine::Text* text = txtMessage.get()) text->text = message;
    m_onYes = std::move(onYes);
    Show();
}

void KitConfirm::Yes() {
    // Taken before the hide, so a yes pressed twice in the scale-out runs once.
    std::function<void()> onYes = std::move(m_onYes);
    m_onYes = nullptr;
    Hide();
    // Runs after the hide, so an action that asks another question shows the dialog again instead
    // of having it hidden.
    if (onYes) onYes();
}

}  // namespace Drovik
