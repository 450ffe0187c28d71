/*
 * Shows the speed booster's button and countdown, and starts the booster from either of two
 * presses. The paid press goes through an advertisement whose callback starts the clock; the free
 * press fills the time record, tells the tutorial and then starts the clock. Both end in the
 * refresh that also runs every frame and takes the time left from the record.
 */
#include "ui/X2UI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SameBits.h"
#include "engine/Text.h"
#include "state/DateTimeController.h"
#include "state/DateTimeSaveData.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/kit/KitButton.h"

namespace Drovik {

// Negative time counts as 0, and whole hours drop out: 3,725 seconds are 62 minutes, of which 62 %
// 60 leaves 2, so the text is "02:05".
std::string X2UI::TimerText(float seconds) {
    const float t = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::floor(t / 60)) % 60;
    // The default rounding mode rounds halves to even.
    const int secs = static_cast<int>(std::nearbyint(std::fmod(t, 60.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

void X2UI::Start() {
    engine::Ref<X2UI> self(this);
    if (engine::Button* paid = btnX2Time.get())
        paid->onClick.AddListener([self] {
            if (X2UI* ui = self.get()) ui->OnPaid();
        });
    if (engine::Button* free = btnX2TimeFree.get())
        free->onClick.AddListener([self] {
            if (X2UI* ui = self.get()) ui->OnFree();
        });
}

void X2UI::OnPaid() {
    // The widget may be gone when the callback comes: the clock is started all the same, and only
    // the redraw depends on this Ref.
    engine::Ref<X2UI> self(this);
    m_ad.Show(PLACEMENT, [self] {
        if (Drovik::DateTimeController* clock = DateTimeController()) {
            clock->StartX2Speed();
            clock->DateTimeSaveData->isActivedX2Time = true;
        }
        // Shown at once: the countdown moves on before this widget's next frame.
        if (X2UI* ui = self.get()) ui->Refresh();
    });
}

void X2UI::OnFree() {
    Drovik::DateTimeController* clock = DateTimeController();
    if (!clock) {
        engine::Log::Error("X2UI: no day clock; the booster does not start");
        return;
    }
    // The booster is set before the tutorial hears of the press, the game speeds up after.
    Drovik::DateTimeSaveData* record = clock->DateTimeSaveData.get();
    record->timeRemainX2 = DateTimeController::BOOSTER_SECONDS;
    record->isX2Speed = true;
    record->gameCurrentSpeed = DateTimeController::BOOSTER_SPEED;
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, true));
    clock->StartX2Speed();
    Refresh();
}

void X2UI::Update() { Refresh(); }

void X2UI::Refresh() {
    auto record = TimeData();
    // Without a record the time left counts as 0, so the paid button shows and the timer reads
    // "00:00".
    const float left = record ? record->timeRemainX2 : 0.0f;
    if (engine::Button* paid = btnX2Time.get()) {
        const bool shown = left <= 0;
        // This runs every frame, so the node is switched only when its state has to change.
        if (paid->node()->activeSelf() != shown) paid->node()->SetActive(shown);
    }
    if (engine::Text* timer = txtTimer.get()) {
        // Formatted again only when the time left changed: it stands still outside the booster.
        if (!m_timerShown || !engine::SameBits(left, m_timerLeft)) {
            m_timerText = TimerText(left);
            m_timerLeft = left;
            // Until this is set the text is formatted regardless of what m_timerLeft starts with.
            m_timerShown = true;
        }
        // Compared with the label itself, so a text changed from elsewhere is put back even while
        // the time stands still.
        if (timer->text != m_timerText) timer->text = m_timerText;
    }
}

engine::Ref<X2UI> X2UI::Build(UiKit& kit, engine::Node& slot) {
    engine::Node* root = UiKit::Box(slot, "X2UI", {0, 0}, UiStyle::BUTTON_SQUARE);
    auto* x2 = root->AddComponent<X2UI>();
    KitButton* paid = kit.Button(*root, "btnX2Time", {0, 0}, UiStyle::BUTTON_SQUARE, "x1.5");
    paid->SetAdvertisement(true);
    // Start skips a button that is missing, so both references must be filled before it runs or
    // the presses do nothing.
    x2->btnX2Time = paid->button;
    // The tutorial's own button: in the same place, shown only while it points at it.
    KitButton* free = kit.Button(*root, "btnX2TimeFree", {0, 0}, UiStyle::BUTTON_SQUARE, "x1.5");
    // Refresh never touches this button, so it stays hidden until something else activates it.
    free->node()->SetActive(false);
    x2->btnX2TimeFree = free->button;
    engine::Node* timer = UiKit::Box(*root, "timerObj", UiStyle::HUD_BOOSTER_TIMER_AT, UiStyle::HUD_BOOSTER_TIMER);
    x2->timerObj = timer;
    x2->txtTimer = kit.Label(*timer, "txtTimer", {0, 0}, UiStyle::HUD_BOOSTER_TIMER, TimerText(0), UiStyle::FONT_BODY);
    return x2;
}

}  // namespace Drovik
