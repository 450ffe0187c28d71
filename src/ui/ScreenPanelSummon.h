#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "ui/ScreenUI.h"

namespace Drovik {

class SummonAircraft;
class SummonAmmunition;
class SummonGear;

/// The shop's summon panel: the gear, aircraft and ammunition summon blocks.
class ScreenPanelSummon : public ScreenUI {
public:
    /// The three blocks, top to bottom (each optional).
    engine::Ref<Drovik::SummonGear> summonGear;
    engine::Ref<Drovik::SummonAircraft> summonAircraft;
    engine::Ref<Drovik::SummonAmmunition> summonAmmunition;
    /// How many times it was refreshed.
    int32_t refreshCount = 0;

    /// Refreshes the blocks from the records: each summon level, its experience and the
    /// experience its next level needs (the ammunition experience cut to a whole number).
    void UpdateUI();
    /// Shows the panel refreshed.
    void Show() override {
        ScreenUI::Show();
        UpdateUI();
    }
};

}  // namespace Drovik
