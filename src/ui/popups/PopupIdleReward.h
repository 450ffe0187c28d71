#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Idle Reward" popup: its title and close button; its content comes with its feature.
class PopupIdleReward : public BasePopup {
public:
    static constexpr const char* TITLE = "Idle Reward";

    static engine::Ref<PopupIdleReward> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupIdleReward>(kit, parent, "PopupIdleReward", TITLE);
    }
};

}  // namespace Drovik
