#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Warship" panel: its title; its content comes with its feature.
class ScreenPanelWarship : public ScreenUI {
public:
    static constexpr const char* TITLE = "Warship";

    static engine::Ref<ScreenPanelWarship> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelWarship>(kit, parent, "ScreenPanelWarship", TITLE);
    }

    /// Redraws the ship list; the shell has none to redraw.
    void UpdateUI(bool /*isInit*/) {}
    /// The ship cells' dots; the shell has none.
    void UpdateNoti() {}
};

}  // namespace Drovik
