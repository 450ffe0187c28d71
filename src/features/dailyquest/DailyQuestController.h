#pragma once
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/dailyquest/DailyQuestSaveData.h"

namespace Drovik {

class DailyQuestConfig;

/// Owns the daily quests' record and counts the actions "DAILY_QUEST_UPDATE" reports.
class DailyQuestController : public FeatureController<DailyQuestController>,
                             public IEventAwake,
                             public IEventStart {
public:
    static constexpr const char* DAILY_QUEST_SAVE_DATA = "DAILY_QUEST_SAVE_DATA";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<DailyQuestSaveData> dailyQuestData;

    /// "DAILY_QUEST_UPDATE" only: adds `p1` (an amount) to the quests of kind `p0`, recounts
    /// the quests that count completed quests, then refreshes the daily quest popup and the
    /// HUD's dots.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Loads the record, builds its list from the daily quest table when needed, publishes it
    /// and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}

private:
    std::shared_ptr<DailyQuestConfig> Table() const;
};

}  // namespace Drovik
