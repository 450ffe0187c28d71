#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Setting" popup: its title and close button; its content comes with its feature.
class PopupSetting : public BasePopup {
public:
    static constexpr const char* TITLE = "Setting";

    static engine::Ref<PopupSetting> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSetting>(kit, parent, "PopupSetting", TITLE);
    }
};

}  // namespace Drovik
