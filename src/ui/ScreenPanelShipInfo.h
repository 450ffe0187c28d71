#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Ship Info" panel: its title; its content comes with its feature.
class ScreenPanelShipInfo : public ScreenUI {
public:
    static constexpr const char* TITLE = "Ship Info";

    static engine::Ref<ScreenPanelShipInfo> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelShipInfo>(kit, parent, "ScreenPanelShipInfo", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateNoti() {}
    void UpdateUI() {}
};

}  // namespace Drovik
