#pragma once
#include <vector>

#include "engine/Ref.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenUI.h"

namespace Drovik {

/// The shop tab's container and its panels.
class ScreenShop : public ScreenUI {
public:
    engine::Ref<Drovik::ScreenPanelSummon> screenPanelSummon;
    /// The container's sub-panels; showing one hides the others.
    std::vector<engine::Ref<ScreenUI>> listScreenPanel;

    Drovik::ScreenPanelSummon* ScreenPanelSummon() const { return screenPanelSummon.get(); }
};

}  // namespace Drovik
