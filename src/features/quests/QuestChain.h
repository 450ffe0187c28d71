#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/quests/MissionType.h"

namespace Drovik {

class MissionConfig;

/// The two rules the guided-quest chain must keep: a quest comes only once the feature it
/// counts is open (the summon panel from quest 13, the aircraft tab from 36, the expeditions
/// from 43), and a quest whose tutorial hint points at a control is of the kind that control
/// advances. Both are checked on the table at load; the screens read the gates from here.
class QuestChain {
public:
    static constexpr int32_t SUMMON_PANEL_FROM_QUEST = 13;
    static constexpr int32_t AIRCRAFT_TAB_FROM_QUEST = 36;
    static constexpr int32_t EXPEDITION_TAB_FROM_QUEST = 43;

    /// The first quest number at which a quest of that kind can be done.
    static int32_t FirstQuestOf(MissionType type);
    /// The kind a quest must be because its hint points at that kind's control; none for a
    /// quest whose hint points at no quest control.
    static std::optional<MissionType> HintedKind(int32_t quest);

    /// One broken rule: the row (its index in the table) and what is wrong with it.
    struct Fault {
        size_t row = 0;
        std::string message;
    };
    /// Every row that breaks a rule, in table order; empty for a sound chain.
    static std::vector<Fault> Check(const MissionConfig& table);
};

}  // namespace Drovik
