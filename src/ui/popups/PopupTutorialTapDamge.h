#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Tap Attack" popup: its title and close button; its content comes with its feature.
class PopupTutorialTapDamge : public BasePopup {
public:
    static constexpr const char* TITLE = "Tap Attack";

    static engine::Ref<PopupTutorialTapDamge> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupTutorialTapDamge>(kit, parent, "PopupTutorialTapDamge", TITLE);
    }
};

}  // namespace Drovik
