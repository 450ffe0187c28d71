#include "features/research/ResearchController.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "features/FeatureRecord.h"
#include "features/research/ResearchConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

void ResearchController::OnEventRaise(std::string_view, EventParam) {
    // Its events ("EventRnS.GAME_OVER", "EventRnS.NEW_GAME") belong to the salvage area, which
    // nothing raises.
}

void ResearchController::BehaviourAwake() {
    researchSaveData =
        FeatureRecord::Load<ResearchSaveData>(RESEARCH_DATA_SECRET, [](ResearchSaveData& r) { r.InitFirstTime(); });
    if (auto hook = researchSaveData->GetSalvageToolCountData(SalvageToolType::Hook)) hook->limit = GetHookLimit();
}

void ResearchController::Update() {
    if (!researchSaveData) return;
    const auto hook = researchSaveData->GetSalvageToolCountData(SalvageToolType::Hook);
    // A full stock pauses the countdown where it stands.
    if (!hook || hook->isReachLimit()) return;
    researchSaveData->timeResetHook -= engine::Time::unscaledDeltaTime();
    if (researchSaveData->timeResetHook > 0) return;
    researchSaveData->AddSalvageTool(SalvageToolType::Hook, 1, false);
    // The overshoot below zero is dropped.
    researchSaveData->timeResetHook = static_cast<float>(GetTimeHookCharge());
}

std::shared_ptr<ResearchConfig> ResearchController::Table() const {
    const auto config = Config();
    return config && config->dataConfig ? config->dataConfig->researchConfig : nullptr;
}

template <class F>
void ResearchController::ForEachBonus(ResearchType type, F&& add) const {
    const auto table = Table();
    if (!table || !researchSaveData) return;
    for (const ResearchNodeData& node : table->datas) {
        if (node.type != type) continue;
        const int32_t level = researchSaveData->GetLevelResearchNode(node.id);
        if (level < 1) continue;
        if (const ResearchData* row = node.GetResearchLevelData(level))
            add(row->bonus);
        else
            m_missingLevel.Report(("level " + std::to_string(level) + " of node").c_str(), node.id);
    }
}

float ResearchController::GetGoldResearchBonus() const {
    float bonus = 100;
    ForEachBonus(ResearchType::Gold, [&](int32_t b) { bonus += static_cast<float>(b); });
    return bonus;
}

int32_t ResearchController::GetHookLimit() const {
    int32_t limit = hookLimitDefault;
    ForEachBonus(ResearchType::HookLimit, [&](int32_t b) { limit += b; });
    return limit;
}

double ResearchController::GetTimeHookCharge() const {
    double time = timeHookChargeDefault;
    ForEachBonus(ResearchType::HookCharge, [&](int32_t b) {
        const float factor = (100.0f + static_cast<float>(b)) / 100.0f;
        time /= factor;
    });
    return time;
}

}  // namespace Drovik
