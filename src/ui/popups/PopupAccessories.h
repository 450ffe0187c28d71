#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Accessories" popup: its title and close button; its content comes with its feature.
class PopupAccessories : public BasePopup {
public:
    static constexpr const char* TITLE = "Accessories";

    static engine::Ref<PopupAccessories> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupAccessories>(kit, parent, "PopupAccessories", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateUI() {}
};

}  // namespace Drovik
