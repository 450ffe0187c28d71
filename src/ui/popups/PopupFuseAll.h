#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Fuse All" popup: its title and close button; its content comes with its feature.
class PopupFuseAll : public BasePopup {
public:
    static constexpr const char* TITLE = "Fuse All";

    static engine::Ref<PopupFuseAll> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupFuseAll>(kit, parent, "PopupFuseAll", TITLE);
    }
};

}  // namespace Drovik
