#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Crate" popup: its title and close button; its content comes with its feature.
class PopupCrate : public BasePopup {
public:
    static constexpr const char* TITLE = "Crate";

    static engine::Ref<PopupCrate> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupCrate>(kit, parent, "PopupCrate", TITLE);
    }
};

}  // namespace Drovik
