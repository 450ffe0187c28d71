#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Enhance All" popup: its title and close button; its content comes with its feature.
class PopupEnhanceAll : public BasePopup {
public:
    static constexpr const char* TITLE = "Enhance All";

    static engine::Ref<PopupEnhanceAll> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupEnhanceAll>(kit, parent, "PopupEnhanceAll", TITLE);
    }
};

}  // namespace Drovik
