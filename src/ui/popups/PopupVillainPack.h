#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Villain Pack" popup: its title and close button; its content comes with its feature.
class PopupVillainPack : public BasePopup {
public:
    static constexpr const char* TITLE = "Villain Pack";

    static engine::Ref<PopupVillainPack> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupVillainPack>(kit, parent, "PopupVillainPack", TITLE);
    }
};

}  // namespace Drovik
