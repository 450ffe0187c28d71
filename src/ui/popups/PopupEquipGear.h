#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Equip Gear" popup: its title and close button; its content comes with its feature.
class PopupEquipGear : public BasePopup {
public:
    static constexpr const char* TITLE = "Equip Gear";

    static engine::Ref<PopupEquipGear> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupEquipGear>(kit, parent, "PopupEquipGear", TITLE);
    }
};

}  // namespace Drovik
