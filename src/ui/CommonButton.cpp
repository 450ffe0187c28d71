/*
 * Makes a click raise a named event. The listener keeps its own copy of the name, so assigning
 * m_EventName alone rebinds nothing.
 */
#include "ui/CommonButton.h"

#include "core/EventController.h"

namespace Drovik {

void CommonButton::SetEvent(std::string eventName) {
    m_EventName = std::move(eventName);
    engine::Button* clicked = button();
    if (!clicked) return;
    clicked->onClick.RemoveAllListeners();
    clicked->onClick.AddListener([name = m_EventName] { EventController::RaiseEvent(name); });
}

}  // namespace Drovik
