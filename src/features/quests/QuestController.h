#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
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
    /// Resumes the saved quest: takes its row, raises "GamePlay.TUTORIAL_START" with the quest
    /// number and measures its progress. Nothing more without a row.
    void BehaviourStart() override;

    /// Raises "GamePlay.TUTORIAL_UPDATE" (`p0` false), measures the kind's progress and shows it.
    void UpdateProgressQuest(MissionType type);
    /// Shows a measured progress.
    void UpdateProgressQuest(int32_t progress);

    /// The progress of a kind, from the records: defeats since the quest began, else the
    /// lifetime counters (less their starting 1) and the summon counts.
    int32_t GetProgress(MissionType type) const;
    /// The progress last shown.
    int32_t progress() const { return m_Progress; }

private:
    std::shared_ptr<MissionConfig> m_Table;
    int32_t m_Progress = 0;
};

}  // namespace Drovik
