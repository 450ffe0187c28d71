#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Fleet Size" popup: its title and close button; its content comes with its feature.
class PopupUpgradeFleetSize : public BasePopup {
public:
    static constexpr const char* TITLE = "Fleet Size";

    static engine::Ref<PopupUpgradeFleetSize> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupUpgradeFleetSize>(kit, parent, "PopupUpgradeFleetSize", TITLE);
    }
};

}  // namespace Drovik
