#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "engine/Vector3.h"
#include "features/FeatureController.h"
#include "features/quests/MissionType.h"
#include "features/quests/QuestData.h"

namespace Drovik {

class MissionConfig;

/// The guided quest chain: holds the current quest (the player record's quest number) and
/// measures its progress whenever "GamePlay.UPDATE_QUEST" names its kind.
class QuestController : public FeatureController<QuestController>, public IEventAwake, public IEventStart {
public:
    /// The row of the current quest number, or nullptr once the chain is finished. A row of
    /// the table (kept alive here), never a copy.
    const QuestData* currentQuest = nullptr;

    /// "GamePlay.UPDATE_QUEST" only: with a current quest whose kind is the event's `p0`, a
    /// defeat adds 1 to the saved defeat count, then the progress is measured.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    /// Resumes the saved quest: takes its row and hands it to the HUD's quest line; with a row,
    /// raises "GamePlay.TUTORIAL_START" with the quest number, measures its progress and
    /// refreshes the menu locks and the aircraft slots.
    void BehaviourStart() override;
    /// Takes the row of the (already advanced) quest number with the defeat count at 0 and
    /// hands it to the quest line; with a row, raises "GamePlay.TUTORIAL_START", measures it and
    /// refreshes the aircraft slots and the menu locks.
    void SetupNewQuest();

    /// Raises "GamePlay.TUTORIAL_UPDATE" (`p0` false), measures the kind's progress and shows it.
    void UpdateProgressQuest(MissionType type);
    /// Shows a measured progress on the quest line; at or above the target (every time) the
    /// tutorial is told the quest is complete.
    void UpdateProgressQuest(int32_t progress);

    /// The progress of a kind, from the records: defeats since the quest began, else the
    /// lifetime counters (less their starting 1) and the summon counts.
    int32_t GetProgress(MissionType type) const;
    /// The progress last shown.
    int32_t progress() const { return m_Progress; }
    /// The current quest's progress, measured now, has reached its target; false without one.
    bool IsCurrentQuestComplete() const;
    /// The quest number the gates compare with: past every number once the chain is finished.
    int32_t CurrentQuestNumber() const;

    /// The quest line's claim: only a complete current quest is paid (a repeated claim finds
    /// the next quest and pays nothing). Raises "ClAIM_QUEST", pays the reward from `from`,
    /// moves the quest number on, sets up the new quest, raises "SOUND_GEM" and measures the
    /// new quest once more. False, with nothing done, when there is nothing to claim.
    bool ClaimQuest(engine::Vector3 from);

private:
    std::shared_ptr<MissionConfig> m_Table;
    int32_t m_Progress = 0;

    /// Takes the row of the saved quest number and hands it to the HUD's quest line.
    void TakeQuest();
};

}  // namespace Drovik
