#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Collection" popup: its title and close button; its content comes with its feature.
class PopupCollection : public BasePopup {
public:
    static constexpr const char* TITLE = "Collection";

    static engine::Ref<PopupCollection> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupCollection>(kit, parent, "PopupCollection", TITLE);
    }
};

}  // namespace Drovik
