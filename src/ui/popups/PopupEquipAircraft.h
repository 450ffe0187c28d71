#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Equip Aircraft" popup: its title and close button; its content comes with its feature.
class PopupEquipAircraft : public BasePopup {
public:
    static constexpr const char* TITLE = "Equip Aircraft";

    static engine::Ref<PopupEquipAircraft> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupEquipAircraft>(kit, parent, "PopupEquipAircraft", TITLE);
    }
};

}  // namespace Drovik
