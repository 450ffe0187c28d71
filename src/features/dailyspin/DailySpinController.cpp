/*
 * Loads the wheel's record at awake, and looks the wheel table up through Config() on each call
 * instead of keeping a pointer to it.
 */
#include "features/dailyspin/DailySpinController.h"

#include "features/FeatureRecord.h"
#include "state/GameConfig.h"

namespace Drovik {

std::shared_ptr<Drovik::DailySpinConfig> DailySpinController::DailySpinConfig() const {
    const auto config = Config();
    return config ? config->dailySpinConfig : nullptr;
}

void DailySpinController::BehaviourAwake() {
    DailySpinSaveData = FeatureRecord::Load<Drovik::DailySpinSaveData>(DAILY_SPIN_SECRET);
}

}  // namespace Drovik
