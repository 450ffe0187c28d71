#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Ammunition" popup: its title and close button; its content comes with its feature.
class PopupAmmunition : public BasePopup {
public:
    static constexpr const char* TITLE = "Ammunition";

    static engine::Ref<PopupAmmunition> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupAmmunition>(kit, parent, "PopupAmmunition", TITLE);
    }
};

}  // namespace Drovik
