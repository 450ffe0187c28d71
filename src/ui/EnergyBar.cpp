#include "ui/EnergyBar.h"

#include <algorithm>

#include "core/Controllers.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "modes/TapController.h"
#include "modes/TapDamgeSaveData.h"

namespace Drovik {

void EnergyBar::UpdateUI() {
    auto record = TapData();
    type = record ? record->AmmunitionEquipped()->type : AmmunitionType::None;
    node()->SetActive(type != AmmunitionType::None);
}

void EnergyBar::Tap() { m_smoothTime = 0; }

void EnergyBar::Decrease() { m_smoothTime = 0; }

void EnergyBar::Update() {
    TapController* tap = Controllers::Get<TapController>();
    if (!tap) return;
    const float target = tap->currentPowerBarVal / 100.0f * static_cast<float>(cellCount);
    m_smoothTime += engine::Time::deltaTime();
    // Reaches the target in about a fifth of a second after each restart.
    const float t = std::clamp(m_smoothTime * 5.0f, 0.0f, 1.0f);
    litCells += (target - litCells) * t;
}

}  // namespace Drovik
