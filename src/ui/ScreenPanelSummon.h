#pragma once
#include <cstdint>

#include "ui/ScreenUI.h"

namespace Drovik {

/// The shop's summon panel: the summon levels and currencies.
class ScreenPanelSummon : public ScreenUI {
public:
    /// How many times it was refreshed; the panel's cells read the records when they draw.
    int32_t refreshCount = 0;

    /// Refreshes the panel from the records.
    void UpdateUI() { ++refreshCount; }
};

}  // namespace Drovik
