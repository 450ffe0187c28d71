#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BigInteger.h"
#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "core/OrderedMap.h"
#include "features/research/ResearchNodeSaveData.h"
#include "features/research/SalvageLevelSaveData.h"
#include "features/research/SalvageToolCountData.h"
#include "features/research/SalvageToolType.h"

namespace Drovik {

/// The research record: research gold, the research nodes, and the salvage mode's tool stock,
/// area number, saved area layout and daily advertisement counters. Stored under
/// "RESEARCH_DATA_SECRET".
class ResearchSaveData : public IData {
public:
    static constexpr int32_t HOOK_START_COUNT = 60;
    static constexpr int32_t HOOK_ADS_DAILY = 2;
    static constexpr int32_t RESEARCH_ADS_DAILY = 4;

    // --- Fields, in stored order.
    BigInteger goldResearch;
    /// Every node ever started, by id, in the order they were first started.
    OrderedMap<int32_t, std::shared_ptr<ResearchNodeSaveData>> dictResearchSave;
    /// One entry per tool (three once `InitFirstTime` ran on an empty list).
    std::vector<std::shared_ptr<SalvageToolCountData>> listSalvageTool;
    /// The salvage area the player is on.
    int32_t salvageLevel = 1;
    /// Hook refills by advertisement left today.
    int32_t hookAdsRemain = HOOK_ADS_DAILY;
    /// Advertisement skips left for the research under way.
    int32_t researchAdsRemain = RESEARCH_ADS_DAILY;
    /// Seconds until the next hook recharges.
    float timeResetHook = 900;
    /// Duration of the research level most recently started, ticks of 100 ns.
    int64_t timeResearch = 0;
    bool isCompleteResearchTutorial = false;
    bool isCompleteSalvageTutorial = false;
    std::shared_ptr<SalvageLevelSaveData> salvageLevelData = std::make_shared<SalvageLevelSaveData>();

    /// The saved node, or nullptr.
    std::shared_ptr<ResearchNodeSaveData> GetResearchNode(int32_t id) const;
    /// The level that counts for bonuses: 0 for a node never started, else `level` plus 1 when
    /// `completed`, minus 1 — a running level gives nothing until it finishes.
    int32_t GetLevelResearchNode(int32_t id) const;
    /// The first saved node, in stored order, whose level has not finished; nullptr when none.
    std::shared_ptr<ResearchNodeSaveData> GetNodeRunning() const;
    /// Begins the node's next level now (a node never started is first saved at level 0,
    /// finished). It tests nothing: the caller checks price, prerequisites and that nothing runs.
    void UpLevelResearch(int32_t id);
    /// Marks the running level finished, when one runs; nothing else.
    void CompleteRunningNode();

    /// Fills an empty tool list with the starting stock: 60 hooks capped at 60, and no nets or
    /// vacuums, uncapped. A list that has entries is left as it is.
    void InitFirstTime();
    /// The first stock entry of that tool, or nullptr.
    std::shared_ptr<SalvageToolCountData> GetSalvageToolCountData(SalvageToolType tool) const;
    /// Adds `amount` (negative to take; there is no lower bound). With `isLimit`, a capped stock
    /// that reached its cap is set to the cap; an uncapped one is never clamped.
    void AddSalvageTool(SalvageToolType tool, int32_t amount, bool isLimit);
    /// The tool can be launched: its count is above 0.
    bool GetButtonActive(SalvageToolType tool) const;
    /// Adds research gold (negative to spend; the caller checks the balance) and raises
    /// "CURRENCY_CHANGE".
    void AddGold(const BigInteger& amount);
    /// The daily reset of the advertisement counters (set, not added).
    void ResetAdsSalvageDaily();

    DROVIK_JSON_DECLARE(ResearchSaveData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
