#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Level Select" popup: its title and close button; its content comes with its feature.
class PopupLevelSelect : public BasePopup {
public:
    static constexpr const char* TITLE = "Level Select";

    static engine::Ref<PopupLevelSelect> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupLevelSelect>(kit, parent, "PopupLevelSelect", TITLE);
    }
};

}  // namespace Drovik
