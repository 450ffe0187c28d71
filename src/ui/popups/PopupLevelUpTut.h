#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Level Up" popup: its title and close button; its content comes with its feature.
class PopupLevelUpTut : public BasePopup {
public:
    static constexpr const char* TITLE = "Level Up";

    static engine::Ref<PopupLevelUpTut> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupLevelUpTut>(kit, parent, "PopupLevelUpTut", TITLE);
    }
};

}  // namespace Drovik
