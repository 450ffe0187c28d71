#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Research Complete" popup: its title and close button; its content comes with its feature.
class PopupResearchComplete : public BasePopup {
public:
    static constexpr const char* TITLE = "Research Complete";

    static engine::Ref<PopupResearchComplete> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupResearchComplete>(kit, parent, "PopupResearchComplete", TITLE);
    }
};

}  // namespace Drovik
