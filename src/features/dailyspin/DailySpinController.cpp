#include "features/dailyspin/DailySpinController.h"

#include "core/Controllers.h"
#include "core/EventName.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "features/FeatureRecord.h"
#include "state/GameConfig.h"

namespace Drovik {

std::shared_ptr<Drovik::DailySpinConfig> DailySpinController::DailySpinConfig() const {
    const auto config = Config();
    return config ? config->dailySpinConfig : nullptr;
}

void DailySpinController::LocateController() { Controllers::Add<DailySpinController>(this); }

bool DailySpinController::IsActive() const { return node() && node()->activeSelf(); }

void DailySpinController::OnEventRaise(std::string_view gameEvent, EventParam) {
    if (gameEvent == EventName::NONE) engine::Log::Info("event none");
}

void DailySpinController::BehaviourAwake() {
    DailySpinSaveData = FeatureRecord::Load<Drovik::DailySpinSaveData>(DAILY_SPIN_SECRET);
}

}  // namespace Drovik
