#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Tower" panel: its title; its content comes with its feature.
class ScreenPanelTower : public ScreenUI {
public:
    static constexpr const char* TITLE = "Tower";

    static engine::Ref<ScreenPanelTower> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelTower>(kit, parent, "ScreenPanelTower", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateCurrency() {}
    void UpdateUI() {}
};

}  // namespace Drovik
