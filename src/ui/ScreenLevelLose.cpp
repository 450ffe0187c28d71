#include "ui/ScreenLevelLose.h"

#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace Drovik {

void ScreenLevelLose::SetData(LoseType type) {
    loseType = type;
    if (engine::Text* text = txtLose.get()) text->text = std::string(LoseText(type));
    Show();
}

void ScreenLevelLose::Show() {
    ScreenUI::Show();
    isCountingTime = true;
    time = maxTime;
    EventController::RaiseEvent(EventName::SOUND_LOSE);
    EventController::RaiseEvent(EventName::HEAVY_HAPTIC);
}

void ScreenLevelLose::Hide() {
    ScreenUI::Hide();
    EventController::RaiseEvent(EventName::GAMEPLAY_END_LEVEL_ADS);
    isCountingTime = false;
}

void ScreenLevelLose::Update() {
    if (!isCountingTime) return;
    if (engine::Text* text = txtTime.get())
        text->text = std::string(TIME_PREFIX) + std::to_string(static_cast<int32_t>(time)) + ")";
    if (time <= 0) {
        Hide();
        return;
    }
    time -= engine::Time::deltaTime();
}

}  // namespace Drovik
