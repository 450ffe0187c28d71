#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/equipment/MissingIdLog.h"
#include "features/research/ResearchSaveData.h"
#include "features/research/ResearchType.h"

namespace Drovik {

class ResearchConfig;

/// Owns the research record and the hook recharge: while the hook stock is below its cap, one
/// hook comes back every `GetTimeHookCharge()` seconds of real time.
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
    void BehaviourStart() override {}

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

private:
    void Update() override;
    std::shared_ptr<ResearchConfig> Table() const;
    /// Calls `add(bonus)` for every node of `type` at effective level 1 or more, in table order.
    template <class F>
    void ForEachBonus(ResearchType type, F&& add) const;

    MissingIdLog m_missingLevel{"ResearchConfig"};
};

}  // namespace Drovik
