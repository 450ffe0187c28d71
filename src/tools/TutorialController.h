#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Controllers.h"
#include "core/EventYieldWait.h"
#include "engine/Routine.h"
#include "features/FeatureController.h"

namespace Drovik {

/// The tutorial's controller. Its stepwise routines wait for event names: `WaitForEvent`
/// hands out a wait that the next raise of that name releases.
class TutorialController : public FeatureController<TutorialController> {
public:
    /// The current guided quest has reached its target.
    bool isComplete = false;

    /// Called by the guided quests at every measurement at or above the target: sets
    /// `isComplete` at once and raises "QUEST_COMPLETE" (no payload) after the frame's end.
    void CompleteQuest();

    /// Releases the wait registered under the raised name, whatever the name.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// A new wait registered under `name`, in place of an earlier one for the same name (which
    /// then stays waiting). Await it from a routine: `co_await tutorial->WaitForEvent(name)`.
    std::shared_ptr<EventYieldWait> WaitForEvent(const std::string& name);

private:
    engine::Routine OnComplete();

    std::unordered_map<std::string, std::shared_ptr<EventYieldWait>> m_DictWaits;
};

}  // namespace Drovik
