#include "features/research/ResearchController.h"

#include "core/EventName.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "features/FeatureRecord.h"
#include "features/research/ResearchConfig.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlaySalvage.h"
#include "state/GameConfig.h"
#include "ui/UIGroupSalvage.h"
#include "ui/popups/PopupSalvageClear.h"

namespace Drovik {

void ResearchController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::EVENTRNS_GAME_OVER) GameOverSalvage();
    else if (gameEvent == EventName::EVENTRNS_NEW_GAME) NewLevelSalvage();
}

void ResearchController::NewLevelSalvage() {
    engine::Time::SetTimeScale(1, "ResearchController");
    if (GameModeManager* modes = GameMode()) modes->SetNewMode(GamePlayMode::Salvage);
    Drovik::GamePlaySalvage* salvage = GamePlaySalvage();
    if (!salvage || !researchSaveData) return;
    salvage->ChangeSalvageTool();
    const auto& saved = researchSaveData->salvageLevelData;
    if (saved && researchSaveData->salvageLevel == saved->level) salvage->LoadLevelSalvage();
    else salvage->CreateLevelSalvage(researchSaveData->salvageLevel);
}

void ResearchController::GameOverSalvage() {
    if (!researchSaveData) return;
    researchSaveData->salvageLevel += 1;
    const UIGroupSalvage* hud = UISalvage();
    if (hud && hud->popupSalvageClear) hud->popupSalvageClear->Show();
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
        if (const Drovik::ResearchData* row = node.GetResearchLevelData(level))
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
