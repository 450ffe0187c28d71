#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Gear Info" popup: its title and close button; its content comes with its feature.
class PopupGearInfo : public BasePopup {
public:
    static constexpr const char* TITLE = "Gear Info";

    static engine::Ref<PopupGearInfo> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupGearInfo>(kit, parent, "PopupGearInfo", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateNoti() {}
    void UpdateUI() {}
};

}  // namespace Drovik
