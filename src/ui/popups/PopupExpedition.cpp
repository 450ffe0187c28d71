#include "ui/popups/PopupExpedition.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "features/traits/TraitController.h"
#include "core/Controllers.h"
#include "engine/Node.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/BaseSiegeController.h"
#include "modes/ExpeditionsConfig.h"
#include "modes/LoseType.h"
#include "modes/WaveController.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

namespace {
constexpr const char* TITLES[] = {"Boss Fight", "Crystal Hunt", "Base Siege", "Hydra Assault"};

const ExpeditionData* RowOf(const ExpeditionsConfig& table, int32_t mode, int32_t level) {
    switch (mode) {
        case WaveController::EXPEDITION_BOSS: return table.GetBossFightData(level);
        case WaveController::EXPEDITION_CRYSTAL: return table.GetCrystalHuntData(level);
        case WaveController::EXPEDITION_SIEGE: return table.GetBaseSiegeData(level);
        case WaveController::EXPEDITION_HYDRA: return table.GetHydraAssaultData(level);
        default: return nullptr;
    }
}
}  // namespace

void PopupExpedition::UpdateUI() {
    WaveController* waves = Wave();
    if (!waves) return;
    const int32_t mode = waves->expeditionMode;
    const int32_t level = waves->expeditionLevel;
    txtTitle = mode >= 0 && mode < 4 ? TITLES[mode] : "";
    txtLevel = "Lv." + std::to_string(level);
    auto config = Config();
    const ExpeditionsConfig* table =
        config->dataConfig ? config->dataConfig->expeditionConfig.get() : nullptr;
    const ExpeditionData* row = table ? RowOf(*table, mode, level) : nullptr;
    txtReward = row ? row->reward : "0";
}

void PopupExpedition::PlaySiegeEffect() {
    engine::Node* fly = iconFly.get();
    engine::Node* to = iconReward.get();
    auto* traits = Controllers::Get<TraitController>();
    BaseSiegeController* base = traits ? traits->baseSiege.get() : nullptr;
    if (!fly || !to || !base) return;
    engine::TweenManager& tweens = world().tweens();
    tweens.KillTarget(fly);
    fly->SetActive(true);
    fly->transform().SetPosition(base->transform().position());
    engine::Ref<engine::Node> flying(fly);
    tweens.Move(fly, to->transform().position(), SIEGE_EFFECT_TIME)
        .SetUnscaled(true)
        .SetTarget(flying)
        .OnComplete([flying] {
            if (engine::Node* n = flying.get()) n->SetActive(false);
        });
}

void PopupExpedition::OnClickQuit() {
    Hide();
    EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_LOSE, EventParam(this, LoseType::Quit));
}

}  // namespace Drovik
