#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Research" popup: its title and close button; its content comes with its feature.
class PopupResearch : public BasePopup {
public:
    static constexpr const char* TITLE = "Research";

    static engine::Ref<PopupResearch> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupResearch>(kit, parent, "PopupResearch", TITLE);
    }
};

}  // namespace Drovik
