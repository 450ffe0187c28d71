/*
 * Checks the quest table against two rules and answers which quest opens a kind and which kind a
 * hinted quest must be. Check walks the rows once and asks FirstQuestOf and HintedKind about each,
 * collecting faults as text. It changes nothing in the table, and the gate numbers come from the
 * header's constants.
 */
#include "features/quests/QuestChain.h"

#include <array>
#include <utility>

#include "features/quests/MissionConfig.h"

namespace Drovik {

namespace {

// Gives the text for fault messages. The switch has no default, so a compiler can point out a kind
// added to the enum but not here.
const char* KindName(MissionType type) {
    switch (type) {
        case MissionType::DEFEAT: return "DEFEAT";
        case MissionType::ENHANCEATK: return "ENHANCEATK";
        case MissionType::ENHANCEHP: return "ENHANCEHP";
        case MissionType::CLEAR: return "CLEAR";
        case MissionType::BUY: return "BUY";
        case MissionType::MERGE: return "MERGE";
        case MissionType::GEAR: return "GEAR";
        case MissionType::AIRCRAFT: return "AIRCRAFT";
        case MissionType::BOSSFIGHT: return "BOSSFIGHT";
        case MissionType::CRYSTALHUNT: return "CRYSTALHUNT";
    }
    // Reached only by a value outside the enum, such as an odd integer in the table.
    return "no kind";
}

// The quests whose hint points at a control that advances a quest: the attack and hit-point
// upgrade buttons, the ship buy and merge buttons, the x35 summons of the gear and aircraft
// walk-throughs, and the first two expedition cells (the boss fight, the crystal hunt).
constexpr std::array<std::pair<int32_t, MissionType>, 23> HINTED{{
    {2, MissionType::ENHANCEATK},  {3, MissionType::ENHANCEHP},  {5, MissionType::ENHANCEATK},
    {6, MissionType::ENHANCEHP},   {7, MissionType::BUY},        {9, MissionType::ENHANCEATK},
    {11, MissionType::ENHANCEHP},  {13, MissionType::GEAR},      {15, MissionType::ENHANCEATK},
    {16, MissionType::ENHANCEHP},  {18, MissionType::ENHANCEATK}, {20, MissionType::ENHANCEHP},
    {21, MissionType::BUY},        {25, MissionType::BUY},       {28, MissionType::ENHANCEATK},
    {29, MissionType::ENHANCEHP},  {30, MissionType::MERGE},     {33, MissionType::ENHANCEATK},
    {34, MissionType::ENHANCEHP},  {36, MissionType::AIRCRAFT},  {38, MissionType::BUY},
    {43, MissionType::BOSSFIGHT},  {44, MissionType::CRYSTALHUNT},
}};

}  // namespace

int32_t QuestChain::FirstQuestOf(MissionType type) {
    switch (type) {
        case MissionType::GEAR: return SUMMON_PANEL_FROM_QUEST;
        case MissionType::AIRCRAFT: return AIRCRAFT_TAB_FROM_QUEST;
        case MissionType::BOSSFIGHT:
        case MissionType::CRYSTALHUNT: return EXPEDITION_TAB_FROM_QUEST;
        // The remaining kinds, such as defeats, upgrades and ship buying, have no gate.
        default: return 1;
    }
}

std::optional<MissionType> QuestChain::HintedKind(int32_t quest) {
    // Each quest number stands once in HINTED, so the first match is the only one.
    for (const auto& [number, type] : HINTED)
        if (number == quest) return type;
    return std::nullopt;
}

std::vector<QuestChain::Fault> QuestChain::Check(const MissionConfig& table) {
    std::vector<Fault> faults;
    for (size_t i = 0; i < table.datas.size(); ++i) {
        const QuestData& row = table.datas[i];
        const std::string quest = "quest " + std::to_string(row.quest);
        // A GEAR row at quest 10 is reported, as 10 is below 13; at quest 13 it passes.
        if (const int32_t from = FirstQuestOf(row.type); row.quest < from)
            faults.push_back({i, quest + " counts " + KindName(row.type) + ", which opens at quest " +
                                     std::to_string(from) + "; the chain would stall there"});
        // Tested apart from the first rule, so one row can add two faults: a GEAR row at quest 7
        // comes before 13, and its hint points at BUY.
        if (const auto hinted = HintedKind(row.quest); hinted && *hinted != row.type)
            faults.push_back({i, quest + " counts " + KindName(row.type) + " but its hint points at the control of " +
                                     KindName(*hinted)});
    }
    return faults;
}

}  // namespace Drovik
