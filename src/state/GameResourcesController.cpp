/*
 * Runs resource values through the contributors gathered in BehaviourAwake, which must come first
 * for them to have an effect. Offline silver and experience take percent factors, while the battle
 * time limit takes added seconds.
 */
#include "state/GameResourcesController.h"

#include "engine/Log.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/MissingRowLog.h"
#include "state/PlayerShipConfig.h"
#include "state/StatContributors.h"

namespace Drovik {

void GameResourcesController::BehaviourAwake() {
    multiplyElements = StatContributors::Collect<IResourceMultiplicative>(node());
}

BigInteger GameResourcesController::GetOfflineSilver(const BigInteger& baseValue) {
    return StatContributors::Apply(baseValue, multiplyElements, &IResourceMultiplicative::GetOfflineRewardMultiplyValue);
}

int32_t GameResourcesController::GetExpPerCrystal() {
    std::shared_ptr<const GameConfig> config = Config();
    const PlayerShipConfig* table =
        config && config->dataConfig ? config->dataConfig->playerShipConfig.get() : nullptr;
    int32_t expPerCrystal = 0;
    if (table) {
        expPerCrystal = table->expPerCrystal;
    } else {
        MissingRowLog::Report("GameResourcesController: no player-ship table; the default experience per crystal holds");
        // A default-constructed table supplies the figure, so the contributors still apply when no
        // table is loaded.
        expPerCrystal = PlayerShipConfig().expPerCrystal;
    }
    return StatContributors::Apply(expPerCrystal, multiplyElements,
                                   &IResourceMultiplicative::GetExpPerCrystalMultiplyValue);
}

float GameResourcesController::GetBattleTimeLimit(float baseValue) {
    // Plain addition, with null references skipped: 30 seconds with answers of 5 and 0 becomes 35.
    for (const auto& ref : multiplyElements)
        if (IResourceMultiplicative* contributor = ref.get())
            baseValue += static_cast<float>(contributor->GetBattleTimeLimitAddValue());
    return baseValue;
}

}  // namespace Drovik
