#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Provision" popup: its title and close button; its content comes with its feature.
class PopupProvision : public BasePopup {
public:
    static constexpr const char* TITLE = "Provision";

    static engine::Ref<PopupProvision> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupProvision>(kit, parent, "PopupProvision", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateCurrency() {}
};

}  // namespace Drovik
