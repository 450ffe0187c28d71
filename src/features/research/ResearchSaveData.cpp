/*
 * Keeps the research and salvage state that gets saved. A node's state is the pair of its last
 * started level and a finished flag: starting raises the level and clears the flag, finishing sets
 * the flag, and the effective level is worked out from both. The running node is found by
 * searching for a cleared flag, so at most one node should be unfinished at a time.
 */
#include "features/research/ResearchSaveData.h"

#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Log.h"
#include "state/DateTimeSaveData.h"

namespace Drovik {

std::shared_ptr<ResearchNodeSaveData> ResearchSaveData::GetResearchNode(int32_t id) const {
    auto it = dictResearchSave.find(id);
    return it == dictResearchSave.end() ? nullptr : it->second;
}

int32_t ResearchSaveData::GetLevelResearchNode(int32_t id) const {
    const auto node = GetResearchNode(id);
    if (!node) return 0;
    // With level 3 running this gives 3 + 0 - 1 = 2, and once it finishes 3 + 1 - 1 = 3.
    return node->level + (node->completed ? 1 : 0) - 1;
}

std::shared_ptr<ResearchNodeSaveData> ResearchSaveData::GetNodeRunning() const {
    for (const auto& [id, node] : dictResearchSave)
        if (node && !node->completed) return node;
    return nullptr;
}

void ResearchSaveData::UpLevelResearch(int32_t id) {
    const int64_t now = DateTimeSaveData::LocalNow();
    std::shared_ptr<ResearchNodeSaveData> node = GetResearchNode(id);
    if (!node) {
        node = std::make_shared<ResearchNodeSaveData>();
        node->id = id;
        node->completed = true;
        dictResearchSave.insert_or_assign(id, node);
    }
    // A new node goes from level 0 to 1 here, and its effective level stays 0 until that level
    // finishes.
    node->level += 1;
    node->completed = false;
    node->timeStart = now;
}

void ResearchSaveData::CompleteRunningNode() {
    if (const auto node = GetNodeRunning()) node->completed = true;
}

void ResearchSaveData::InitFirstTime() {
    if (!listSalvageTool.empty()) return;
    listSalvageTool.push_back(std::make_shared<SalvageToolCountData>(SalvageToolType::Hook, HOOK_START_COUNT,
                                                                     HOOK_START_COUNT));
    listSalvageTool.push_back(std::make_shared<SalvageToolCountData>(SalvageToolType::Nest, 0, -1));
    listSalvageTool.push_back(std::make_shared<SalvageToolCountData>(SalvageToolType::Vacuum, 0, -1));
}

std::shared_ptr<SalvageToolCountData> ResearchSaveData::GetSalvageToolCountData(SalvageToolType tool) const {
    for (const auto& entry : listSalvageTool)
        if (entry && entry->tool == tool) return entry;
    return nullptr;
}

void ResearchSaveData::AddSalvageTool(SalvageToolType tool, int32_t amount, bool isLimit) {
    const auto entry = GetSalvageToolCountData(tool);
    if (!entry) {
        engine::Log::Warning("salvage tool " + std::to_string(static_cast<int32_t>(tool)) + " has no stock entry");
        return;
    }
    // The sum comes first and the clamp after it: 58 + 5 with a cap of 60 ends at 60 when
    // `isLimit` is set, else at 63. A stock already above its cap is also cut, even when taking:
    // 70 - 1 becomes 60.
    entry->count += amount;
    // An uncapped stock (limit below 0) is never clamped: clamping it would set it to the
    // negative marker.
    if (isLimit && entry->isReachLimit()) entry->count = entry->limit;
}

bool ResearchSaveData::GetButtonActive(SalvageToolType tool) const {
    const auto entry = GetSalvageToolCountData(tool);
    return entry && entry->count > 0;
}

void ResearchSaveData::AddGold(const BigInteger& amount) {
    // The balance changes before the event goes out, so listeners read the new amount.
    goldResearch += amount;
    EventController::RaiseEvent(EventName::CURRENCY_CHANGE);
}

void ResearchSaveData::ResetAdsSalvageDaily() {
    hookAdsRemain = HOOK_ADS_DAILY;
    researchAdsRemain = RESEARCH_ADS_DAILY;
}

}  // namespace Drovik
