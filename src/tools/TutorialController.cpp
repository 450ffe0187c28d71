#include "tools/TutorialController.h"

#include "core/EventController.h"
#include "engine/RoutineScheduler.h"
#include "engine/WaitEndOfFrame.h"

namespace Drovik {

void TutorialController::OnEventRaise(std::string_view gameEvent, EventParam) {
    auto it = m_DictWaits.find(std::string(gameEvent));
    if (it == m_DictWaits.end()) return;
    it->second->isKeepWaiting = false;
    m_DictWaits.erase(it);
}

void TutorialController::CompleteQuest() { engine::StartRoutine(this, OnComplete()); }

engine::Routine TutorialController::OnComplete() {
    isComplete = true;
    // After the frame's end, so a hint that begins waiting later in this frame still hears it.
    co_await engine::WaitEndOfFrame();
    EventController::RaiseEvent(EventName::QUEST_COMPLETE);
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(const std::string& name) {
    auto wait = std::make_shared<EventYieldWait>();
    m_DictWaits[name] = wait;
    return wait;
}

}  // namespace Drovik
