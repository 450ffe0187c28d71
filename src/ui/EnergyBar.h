#pragma once
#include <cstdint>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Routine.h"
#include "modes/AmmunitionType.h"

namespace engine {
class Node;
class Image;
}

namespace Drovik {

class UiKit;

class Energy;

/// The HUD's power bar: shown only while an elemental ammunition is equipped, in its colour and
/// with its picture; every frame the lit segments ease toward the tap controller's bar. Taps and
/// drains restart the easing; a tap also pulses the lit segments one after another.
class EnergyBar : public _BaseBehaviour {
public:
    /// Its widget tree under `parent`, centred at `position` (reference pixels from the parent's centre).
    static engine::Ref<EnergyBar> Build(UiKit& kit, engine::Node& parent, engine::Vector2 position);

    static constexpr float ICON_SCALE = 0.81f;
    static constexpr float PULSE_STEP_SECONDS = 0.1f;
    static constexpr float SHAKE_SECONDS = 0.3f;
    static constexpr float SHAKE_STRENGTH = 0.2f;

    /// Displayed fill, in segments.
    float currentVal = 0;
    /// Easing progress since the last restart, 0 to 1.
    float time = 0;
    engine::Ref<engine::Image> icon;
    /// One colour per element from `FireBolt` on (entry type - 1).
    std::vector<engine::Color> colors;
    /// The element it shows.
    AmmunitionType type = AmmunitionType::None;

    /// Every segment below the bar, inactive ones included, in hierarchy order.
    std::vector<Energy*> energys() const;
    /// Shows the bar for the equipped element, or hides it without one.
    void UpdateUI();
    /// Tap feedback: restarts the easing, pulses the lit segments and shakes the icon.
    void Tap();
    /// Restarts the easing.
    void Decrease();

protected:
    void Start() override;
    void Update() override;

private:
    float TargetFill(size_t segments) const;
    engine::Routine Pulse();
    // The segments as last looked up: the frame walks these rather than searching the tree.
    std::vector<engine::Ref<Energy>> m_segments;
};

}  // namespace Drovik
