#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Daily Spin" popup: its title and close button; its content comes with its feature.
class PopupDailySpin : public BasePopup {
public:
    static constexpr const char* TITLE = "Daily Spin";

    static engine::Ref<PopupDailySpin> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupDailySpin>(kit, parent, "PopupDailySpin", TITLE);
    }
};

}  // namespace Drovik
