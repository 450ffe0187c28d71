#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/BigInteger.h"
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "core/TimeSpan.h"
#include "features/FeatureController.h"
#include "features/equipment/MissingIdLog.h"
#include "features/research/ResearchSaveData.h"
#include "features/research/ResearchType.h"

namespace Drovik {

class ResearchConfig;
class ResearchNodeData;

/// Owns the research record, the research rules and the hook recharge: while the hook stock is
/// below its cap, one hook comes back every `GetTimeHookCharge()` seconds of real time, and the
/// time the game stayed closed is credited once at start-up.
class ResearchController : public FeatureController<ResearchController>,
                           public IEventAwake,
                           public IEventStart {
public:
    static constexpr const char* RESEARCH_DATA_SECRET = "RESEARCH_DATA_SECRET";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<ResearchSaveData> researchSaveData;
    /// Base hook recharge time, seconds.
    double timeHookChargeDefault = 900;
    /// Base hook capacity.
    int32_t hookLimitDefault = 60;
    /// The node the developer commands act on.
    int32_t id = 0;

    /// "EventRnS.GAME_OVER" clears the salvage level, "EventRnS.NEW_GAME" enters the salvage
    /// mode; "EventRnS.EXIT" is recognised and does nothing.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;
    /// Loads, fills and publishes the record, registers it for autosave, and sets the hook cap.
    void BehaviourAwake() override;
    /// Credits the hooks earned while the game was closed (`CatchUpHooks`).
    void BehaviourStart() override;

    // --- research ---
    /// The saved node, or nullptr.
    std::shared_ptr<ResearchNodeSaveData> GetResearchNodeSaveData(int32_t id) const;
    /// Duration of the node's level under research or, for a node not running, of its next
    /// level: the row's "h:m:s" divided, for every research-speed node at its effective level
    /// (in table order), by (100 + bonus) / 100 in single precision. Zero for a level the table
    /// lacks or whose time does not read (logged once).
    TimeSpan GetTimeUpdate(int32_t id) const;
    /// Time left on the running level: its duration less the time since it began, kept between
    /// zero and the duration, so a clock set back never lengthens it. Zero when nothing runs;
    /// the longest span when its time does not read, so such a level never finishes free.
    TimeSpan GetTimeRemainResearch() const;
    /// The node is finished at its last level.
    bool IsCompleteResearchNode(int32_t id) const;
    /// Not maxed out, and either already researched to a level or every prerequisite maxed out
    /// (a node without prerequisites is open from the start). A running node may count too:
    /// `StartResearch` refuses separately while anything runs.
    bool IsAvailableToUpgrade(int32_t id) const;
    /// A level runs and its time is up (the research red dots).
    bool GetNotiDoneResearch() const;
    /// Research-gold price of the node's next level; zero when the table lacks it.
    BigInteger GetResearchCost(int32_t id) const;
    /// Spends the price and begins the node's next level, in one step; refused (false, nothing
    /// changed) while any level runs, for a maxed-out or locked node, or short of research gold.
    bool StartResearch(int32_t id);
    /// The one finishing step: marks the running level finished, restores the research skips,
    /// sets the hook cap, opens the complete popup and raises "GamePlay.UP_STATS". Without a
    /// running level it does nothing, so a level finishes once.
    void CompleteRunningNode();
    /// Without a node it does nothing; `StartResearch` begins a level.
    void UpLevelResearch() {}
    /// Adds 10 vacuums and then 10 nets, without cap.
    void AddTool();

    // --- hooks ---
    /// Sets the hook stock's cap from research.
    void UpdateHookLimit();
    /// Credits `offlineSeconds` of closed time (negative counts as 0). A stock at or above its
    /// cap earns nothing and its countdown stays where it paused. Otherwise the countdown runs
    /// down; each charge time past it earns a hook, and the stock becomes
    /// max(count, min(count + earned, cap)), so hooks above the cap are never taken away.
    void CatchUpHooks(int32_t offlineSeconds);

    /// 100 plus the bonus of every gold node at its effective level (nodes at 0 add nothing).
    float GetGoldResearchBonus() const;
    /// `hookLimitDefault` plus the bonus of every hook-limit node at its effective level.
    int32_t GetHookLimit() const;
    /// `timeHookChargeDefault` divided, for every hook-charge node at its effective level, by
    /// (100 + bonus) / 100 (that factor in single precision).
    double GetTimeHookCharge() const;

    /// Enters the salvage mode at full speed with the selected tool, on the saved level when it
    /// is the one to play, else on a new one.
    void NewLevelSalvage();
    /// The level is cleared: the next one is to be played, and the clear popup opens.
    void GameOverSalvage();

#if defined(TIDEWAR_DEV_TOOLS)
    // --- developer commands on `id`; every message goes to the error log ---
    void DebugTimeUpdate();
    void DebugUpdateResearch();
    void DebugAvailableToUpgrade();
    void DebugGetRunningNode();
    void GetNodeInfo();
    void DebugTimeChargeHook();
    void DebugHookLimit();
#endif

private:
    void Update() override;
    std::shared_ptr<ResearchConfig> Table() const;
    /// Calls `add(bonus)` for every node of `type` at effective level 1 or more, in table order.
    template <class F>
    void ForEachBonus(ResearchType type, F&& add) const;

    const ResearchNodeData* Node(int32_t id) const;
    /// `GetTimeUpdate`, or none when the level's time text does not read as h:m:s.
    std::optional<TimeSpan> Duration(int32_t id) const;

    MissingIdLog m_missingLevel{"ResearchConfig"};
};

}  // namespace Drovik
