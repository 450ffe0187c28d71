#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Accessories" panel: its title; its content comes with its feature.
class ScreenPanelAccessories : public ScreenUI {
public:
    static constexpr const char* TITLE = "Accessories";

    static engine::Ref<ScreenPanelAccessories> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelAccessories>(kit, parent, "ScreenPanelAccessories", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateUI() {}
};

}  // namespace Drovik
