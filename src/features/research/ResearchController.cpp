/*
 * Runs the research tree, the salvage levels and the refill of hooks, all over the shared record
 * researchSaveData. BehaviourAwake loads the record and sets the hook cap, BehaviourStart credits
 * hooks for the time away, and Update runs the countdown from there. StartResearch pays and starts
 * a node, GetTimeRemainResearch measures it against the clock, and CompleteRunningNode closes it.
 * Research bonuses reach the durations, the cap and the charge time through ForEachBonus.
 */
#include "features/research/ResearchController.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/IGameScreens.h"
#include "core/NumberHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "features/FeatureRecord.h"
#include "features/research/ResearchConfig.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlaySalvage.h"
#include "state/DateTimeSaveData.h"
#include "state/GameConfig.h"

namespace Drovik {

void ResearchController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::EVENTRNS_GAME_OVER) GameOverSalvage();
    else if (gameEvent == EventName::EVENTRNS_NEW_GAME) NewLevelSalvage();
}

// Switches to salvage mode first, then fetches the salvage play object and lets it change its tool
// before a level is loaded or created.
void ResearchController::NewLevelSalvage() {
    engine::Time::SetTimeScale(1, "ResearchController");
    if (GameModeManager* modes = GameMode()) modes->SetNewMode(GamePlayMode::Salvage);
    Drovik::GamePlaySalvage* salvage = GamePlaySalvage();
    if (!salvage || !researchSaveData) return;
    salvage->ChangeSalvageTool();
    const auto& saved = researchSaveData->salvageLevelData;
    // Resumes the saved level only if it is still the current one. After GameOverSalvage moves
    // level 3 to 4, saved data for level 3 no longer matches and level 4 is created.
    if (saved && researchSaveData->salvageLevel == saved->level) salvage->LoadLevelSalvage();
    else salvage->CreateLevelSalvage(researchSaveData->salvageLevel);
}

void ResearchController::GameOverSalvage() {
    if (!researchSaveData) return;
    researchSaveData->salvageLevel += 1;
    Screens()->ShowSalvageClear();
}

void ResearchController::BehaviourAwake() {
    researchSaveData =
        FeatureRecord::Load<ResearchSaveData>(RESEARCH_DATA_SECRET, [](ResearchSaveData& r) { r.InitFirstTime(); });
    // The cap is worked out from the loaded research levels and has to be set before CatchUpHooks
    // reads it.
    UpdateHookLimit();
}

void ResearchController::BehaviourStart() {
    const auto time = TimeData();
    // Without a time record the absence counts as 0 seconds.
    CatchUpHooks(time ? time->GetTimeOfflineUnlimit() : 0);
}

void ResearchController::UpdateHookLimit() {
    if (!researchSaveData) return;
    if (auto hook = researchSaveData->GetSalvageToolCountData(SalvageToolType::Hook)) hook->limit = GetHookLimit();
}

// Replays the hook countdown over the time away in one step: the remaining countdown is used up
// first, then whole charge times are counted, and the rest becomes the new countdown.
void ResearchController::CatchUpHooks(int32_t offlineSeconds) {
    if (!researchSaveData) return;
    const auto hook = researchSaveData->GetSalvageToolCountData(SalvageToolType::Hook);
    // A full stock was paused when the game closed and stays so.
    if (!hook || hook->isReachLimit()) return;
    // A clock set back gives no time, rather than a longer countdown.
    const int32_t t = std::max(offlineSeconds, 0);
    float r = researchSaveData->timeResetHook;
    // The tick never leaves the countdown at or below zero; a saved one that is, or no number
    // at all, is damage and reads as due now.
    if (!(r > 0) || !std::isfinite(r)) {
        engine::Log::Warning("ResearchSaveData: hook countdown " + std::to_string(r) + " is damaged; a hook is due now");
        r = 0;
    }
    // A countdown of 100 after 40 seconds away leaves 60 and earns nothing. Equal values fall
    // through and earn one hook.
    if (r > static_cast<float>(t)) {
        researchSaveData->timeResetHook = r - static_cast<float>(t);
        return;
    }
    const double c = GetTimeHookCharge();
    // Checked before the division and fmod below, which need a positive, finite charge time.
    if (!(c > 0) || !std::isfinite(c)) {
        engine::Log::Warning("ResearchConfig: hook charge time " + std::to_string(c) + " is not positive; no hooks are credited");
        return;
    }
    const float over = static_cast<float>(t) - r;
    // The 1 is the hook that was already counting down. With r = 100, t = 1500 and c = 600, over
    // is 1400 and earned is 2 + 1 = 3, due at 100, 700 and 1300.
    const int64_t earned = static_cast<int64_t>(over / static_cast<float>(c)) + 1;
    // In the same example fmod gives 200, so 400 seconds remain until the hook due at 1900. An
    // exact multiple leaves a full charge time.
    researchSaveData->timeResetHook = static_cast<float>(c - std::fmod(static_cast<double>(over), c));
    // The cap limits what is earned; it never takes away hooks an advertisement or a reward
    // put above it.
    if (hook->limit >= 0) {
        // Added in 64 bits so a long absence cannot overflow the count before the cap applies.
        // Count 8 plus 5 earned under a limit of 10 gives 10.
        const int64_t capped = std::min<int64_t>(int64_t{hook->count} + earned, hook->limit);
        hook->count = static_cast<int32_t>(std::max<int64_t>(hook->count, capped));
    }
}

std::shared_ptr<ResearchNodeSaveData> ResearchController::GetResearchNodeSaveData(int32_t id) const {
    return researchSaveData ? researchSaveData->GetResearchNode(id) : nullptr;
}

// Finds a node of the table and reports an unknown id; callers have to handle nullptr.
const ResearchNodeData* ResearchController::Node(int32_t id) const {
    const auto table = Table();
    const ResearchNodeData* node = table ? table->GetNodeData(id) : nullptr;
    if (!node) m_missingLevel.Report("node", id);
    return node;
}

// Turns an unreadable time into zero. Code that must tell the two apart asks Duration instead.
TimeSpan ResearchController::GetTimeUpdate(int32_t id) const { return Duration(id).value_or(TimeSpan::Zero()); }

// Gives the time of the node's next level after research-speed bonuses. An empty result means only
// that the row's time cannot be read; an unknown node, no record or no such level gives zero.
std::optional<TimeSpan> ResearchController::Duration(int32_t id) const {
    const ResearchNodeData* node = Node(id);
    if (!node || !researchSaveData) return TimeSpan::Zero();
    const int32_t level = researchSaveData->GetLevelResearchNode(id) + 1;
    const Drovik::ResearchData* row = node->GetResearchLevelData(level);
    if (!row) {
        m_missingLevel.Report(("level " + std::to_string(level) + " of node").c_str(), id);
        return TimeSpan::Zero();
    }
    const std::optional<int64_t> whole = row->Seconds();
    if (!whole) {
        m_missingLevel.Report(("readable time \"" + row->time + "\" of node").c_str(), id);
        return std::nullopt;
    }
    double seconds = static_cast<double>(*whole);
    ForEachBonus(ResearchType::ResearchSpeed, [&](int32_t b) {
        const float factor = (100.0f + static_cast<float>(b)) / 100.0f;
        // Bonuses divide one after another instead of being summed: 3600 seconds with bonuses 25
        // and 100 becomes 2880, then 1440.
        seconds /= factor;
    });
    return TimeSpan::FromSeconds(seconds);
}

// Derives the remaining time from the saved start and the local clock, so research also advances
// while the game is closed.
TimeSpan ResearchController::GetTimeRemainResearch() const {
    const auto running = researchSaveData ? researchSaveData->GetNodeRunning() : nullptr;
    if (!running) return TimeSpan::Zero();
    const std::optional<TimeSpan> known = Duration(running->id);
    // With an unreadable time the longest span is returned, so GetNotiDoneResearch does not take
    // the node for finished.
    if (!known) return TimeSpan(std::numeric_limits<int64_t>::max());
    const TimeSpan duration = *known;
    // A damaged start time far in the past saturates instead of overflowing.
    int64_t since = 0;
    if (__builtin_sub_overflow(DateTimeSaveData::LocalNow(), running->timeStart, &since))
        since = running->timeStart < 0 ? std::numeric_limits<int64_t>::max() : 0;
    // A start later than now counts as no time elapsed, which leaves the full duration.
    const TimeSpan elapsed(std::max<int64_t>(since, 0));
    if (elapsed >= duration) return TimeSpan::Zero();
    return duration - elapsed;
}

// Complete means the top level is finished: a node with level 2 of 5 done is not complete and does
// not unlock the nodes linked to it.
bool ResearchController::IsCompleteResearchNode(int32_t id) const {
    const auto saved = GetResearchNodeSaveData(id);
    if (!saved || !saved->completed || saved->level <= 0) return false;
    const ResearchNodeData* node = Node(id);
    return node && node->IsMaxLevel(saved->level);
}

bool ResearchController::IsAvailableToUpgrade(int32_t id) const {
    const ResearchNodeData* node = Node(id);
    if (!node || !researchSaveData || IsCompleteResearchNode(id)) return false;
    // The linked nodes matter only for the first level; a node already begun stays available until
    // it is complete.
    if (researchSaveData->GetLevelResearchNode(id) > 0) return true;
    // A node without links passes, since all_of is true for an empty list; this opens the roots of
    // the tree.
    return std::all_of(node->linkedNode.begin(), node->linkedNode.end(),
                       [this](int32_t linked) { return IsCompleteResearchNode(linked); });
}

bool ResearchController::GetNotiDoneResearch() const {
    // The running node is tested as well, because the remaining time is also zero when nothing
    // runs.
    return researchSaveData && researchSaveData->GetNodeRunning() && GetTimeRemainResearch() == TimeSpan::Zero();
}

// Prices the next level. Zero can also mean there is no such level, so StartResearch looks for the
// row before it asks.
BigInteger ResearchController::GetResearchCost(int32_t id) const {
    const ResearchNodeData* node = Node(id);
    if (!node || !researchSaveData) return 0;
    const Drovik::ResearchData* row = node->GetResearchLevelData(researchSaveData->GetLevelResearchNode(id) + 1);
    return row ? NumberHelper::ToBigInt(row->cost) : BigInteger(0);
}

// Allows one running node at a time. All refusals come before the gold is touched, so false leaves
// the record unchanged.
bool ResearchController::StartResearch(int32_t id) {
    if (!researchSaveData || researchSaveData->GetNodeRunning() || !IsAvailableToUpgrade(id)) return false;
    const ResearchNodeData* node = Node(id);
    const int32_t level = researchSaveData->GetLevelResearchNode(id) + 1;
    const Drovik::ResearchData* row = node ? node->GetResearchLevelData(level) : nullptr;
    if (!row) return false;
    // Refused here because GetTimeUpdate would turn this into zero, while the started node would
    // count as having the longest time left.
    if (!row->Seconds()) {
        engine::Log::Error("ResearchController: level " + std::to_string(level) + " of node " + std::to_string(id) +
                           " has no readable time \"" + row->time + "\"; it is not started");
        return false;
    }
    const BigInteger price = GetResearchCost(id);
    // Gold equal to the price is enough.
    if (price > researchSaveData->goldResearch) return false;
    researchSaveData->AddGold(-price);
    researchSaveData->UpLevelResearch(id);
    researchSaveData->timeResearch = GetTimeUpdate(id).Ticks();
    researchSaveData->isCompleteResearchTutorial = true;
    return true;
}

// Closes the running node without looking at the time left, so a caller that wants to wait has to
// ask GetNotiDoneResearch first.
void ResearchController::CompleteRunningNode() {
    // Taken before the record closes the node, because its id is needed below for the completion
    // screen.
    const auto running = researchSaveData ? researchSaveData->GetNodeRunning() : nullptr;
    if (!running) return;
    researchSaveData->CompleteRunningNode();
    researchSaveData->researchAdsRemain = ResearchSaveData::RESEARCH_ADS_DAILY;
    // A finished hook-limit level raises the cap at once.
    UpdateHookLimit();
    const ResearchNodeData* node = Node(running->id);
    if (node) Screens()->ShowResearchComplete(*node);
    // Raised after the record and the cap are updated, so listeners that read them see the
    // finished level.
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
}

// Grants 10 Vacuum and 10 Nest tools; hooks are left to the countdown.
void ResearchController::AddTool() {
    if (!researchSaveData) return;
    researchSaveData->AddSalvageTool(SalvageToolType::Vacuum, 10, false);
    researchSaveData->AddSalvageTool(SalvageToolType::Nest, 10, false);
}

void ResearchController::Update() {
    if (!researchSaveData) return;
    const auto hook = researchSaveData->GetSalvageToolCountData(SalvageToolType::Hook);
    // A full stock pauses the countdown where it stands.
    if (!hook || hook->isReachLimit()) return;
    // Unscaled time keeps the refill at real speed whatever the game's time scale is.
    researchSaveData->timeResetHook -= engine::Time::unscaledDeltaTime();
    if (researchSaveData->timeResetHook > 0) return;
    // At most one hook per call, however long the frame was; time away is handled by CatchUpHooks.
    researchSaveData->AddSalvageTool(SalvageToolType::Hook, 1, false);
    Screens()->UpdateSalvageButtons();
    // The overshoot below zero is dropped.
    researchSaveData->timeResetHook = static_cast<float>(GetTimeHookCharge());
}

// Null as long as the game config or its data is not there; callers check for it.
std::shared_ptr<ResearchConfig> ResearchController::Table() const {
    const auto config = Config();
    return config && config->dataConfig ? config->dataConfig->researchConfig : nullptr;
}

// Calls add once per node of the kind, in table order, with the bonus of the node's current level
// only. Lower levels are not summed, so a row's bonus has to hold the node's whole effect at that
// level.
template <class F>
void ResearchController::ForEachBonus(ResearchType type, F&& add) const {
    const auto table = Table();
    if (!table || !researchSaveData) return;
    for (const ResearchNodeData& node : table->datas) {
        if (node.type != type) continue;
        const int32_t level = researchSaveData->GetLevelResearchNode(node.id);
        // A node not yet researched gives no bonus and is no fault to report.
        if (level < 1) continue;
        if (const Drovik::ResearchData* row = node.GetResearchLevelData(level))
            add(row->bonus);
        else
            m_missingLevel.Report(("level " + std::to_string(level) + " of node").c_str(), node.id);
    }
}

// A percentage in which 100 means no bonus: nodes giving 10 and 15 make 125.
float ResearchController::GetGoldResearchBonus() const {
    float bonus = 100;
    ForEachBonus(ResearchType::Gold, [&](int32_t b) { bonus += static_cast<float>(b); });
    return bonus;
}

int32_t ResearchController::GetHookLimit() const {
    int32_t limit = hookLimitDefault;
    // Bonuses here are hook counts, not percentages: 2 and 3 raise the default by 5.
    ForEachBonus(ResearchType::HookLimit, [&](int32_t b) { limit += b; });
    return limit;
}

double ResearchController::GetTimeHookCharge() const {
    double time = timeHookChargeDefault;
    ForEachBonus(ResearchType::HookCharge, [&](int32_t b) {
        const float factor = (100.0f + static_cast<float>(b)) / 100.0f;
        // A bonus of 25 divides by 1.25, so the charge takes 80% of the time; several bonuses
        // compound.
        time /= factor;
    });
    return time;
}

}  // namespace Drovik

#if defined(TIDEWAR_DEV_TOOLS)
namespace Drovik {

namespace {
// "hh:mm:ss", days in front when there are any.
std::string SpanText(TimeSpan span) {
    char text[48];
    // Fractions of a second are dropped. 93784 seconds prints as "1.02:03:04", one day and the
    // rest.
    const int64_t total = span.Ticks() / TimeSpan::TICKS_PER_SECOND;
    const int64_t days = total / 86400;
    const int64_t rest = total % 86400;
    if (days != 0)
        std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                      static_cast<long long>(rest % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(rest / 3600),
                      static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}
}  // namespace

// The debug calls act on the member id and print at error level.
void ResearchController::DebugTimeUpdate() { engine::Log::Error(SpanText(GetTimeUpdate(id))); }

// Starts the next level for free: it makes the same availability checks as StartResearch but takes
// no gold.
void ResearchController::DebugUpdateResearch() {
    if (!researchSaveData) return;
    if (researchSaveData->GetNodeRunning()) return engine::Log::Error("Have node RUNNING");
    if (IsCompleteResearchNode(id)) return engine::Log::Error("MAX LEVEL");
    if (!IsAvailableToUpgrade(id)) return engine::Log::Error("NOT AVAILABLE");
    researchSaveData->UpLevelResearch(id);
    engine::Log::Error(SpanText(GetTimeUpdate(id)));
}

void ResearchController::DebugAvailableToUpgrade() {
    engine::Log::Error(IsAvailableToUpgrade(id) ? "True" : "False");
}

void ResearchController::DebugGetRunningNode() {
    const auto running = researchSaveData ? researchSaveData->GetNodeRunning() : nullptr;
    engine::Log::Error(running ? "True" : "False");
    if (!running) return;
    engine::Log::Error(std::to_string(running->id));
    engine::Log::Error(SpanText(TimeSpan(DateTimeSaveData::LocalNow() - running->timeStart)));
    // Sets only the flag. The completion screen, the cap update and the stats event belong to
    // CompleteRunningNode and do not happen here.
    if (GetNotiDoneResearch()) running->completed = true;
}

void ResearchController::GetNodeInfo() {
    const auto node = GetResearchNodeSaveData(id);
    // Prints nothing for a node without a saved level.
    if (!node || node->level <= 0) return;
    const std::string line(26, '-');
    engine::Log::Error(line);
    engine::Log::Error("id: " + std::to_string(node->id));
    engine::Log::Error("level: " + std::to_string(node->level));
    engine::Log::Error(std::string("completed: ") + (node->completed ? "True" : "False"));
    engine::Log::Error("timeStart: " + std::to_string(node->timeStart));
    engine::Log::Error(line);
}

void ResearchController::DebugTimeChargeHook() {
    engine::Log::Error("time Hook Charge: " + std::to_string(GetTimeHookCharge()));
}

void ResearchController::DebugHookLimit() { engine::Log::Error("Hook Limit: " + std::to_string(GetHookLimit())); }

}  // namespace Drovik
#endif
