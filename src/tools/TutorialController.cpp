#include "tools/TutorialController.h"


namespace Drovik {

void TutorialController::OnEventRaise(std::string_view gameEvent, EventParam) {
    auto it = m_DictWaits.find(std::string(gameEvent));
    if (it == m_DictWaits.end()) return;
    it->second->isKeepWaiting = false;
    m_DictWaits.erase(it);
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(const std::string& name) {
    auto wait = std::make_shared<EventYieldWait>();
    m_DictWaits[name] = wait;
    return wait;
}

}  // namespace Drovik
