#pragma once
#include <cstdint>

#include "core/_BaseBehaviour.h"
#include "modes/AmmunitionType.h"

namespace Drovik {

/// The HUD's power bar: shown only while an elemental ammunition is equipped; every frame its
/// lit-cell count eases toward the tap controller's bar. Taps and drains restart the easing.
class EnergyBar : public _BaseBehaviour {
public:
    /// Cells of a full bar.
    int32_t cellCount = 10;
    /// Cells lit now (fractional while easing).
    float litCells = 0;
    /// The element it shows.
    AmmunitionType type = AmmunitionType::None;

    /// Shows the bar for the equipped element, or hides it without one.
    void UpdateUI();
    /// Tap feedback: restarts the easing.
    void Tap();
    /// Restarts the easing.
    void Decrease();
    /// Seconds since the easing last restarted.
    float SmoothTime() const { return m_smoothTime; }

protected:
    void Update() override;

private:
    float m_smoothTime = 0;
};

}  // namespace Drovik
