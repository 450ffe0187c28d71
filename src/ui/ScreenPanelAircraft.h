#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Aircraft" panel: its title; its content comes with its feature.
class ScreenPanelAircraft : public ScreenUI {
public:
    static constexpr const char* TITLE = "Aircraft";

    static engine::Ref<ScreenPanelAircraft> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelAircraft>(kit, parent, "ScreenPanelAircraft", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateNoti() {}
    void UpdateSlotUI() {}
};

}  // namespace Drovik
