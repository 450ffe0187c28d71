#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "VIP" popup: its title and close button; its content comes with its feature.
class PopupVipInfo : public BasePopup {
public:
    static constexpr const char* TITLE = "VIP";

    static engine::Ref<PopupVipInfo> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupVipInfo>(kit, parent, "PopupVipInfo", TITLE);
    }
};

}  // namespace Drovik
