#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Reward Ship" popup: its title and close button; its content comes with its feature.
class PopupRewardShip : public BasePopup {
public:
    static constexpr const char* TITLE = "Reward Ship";

    static engine::Ref<PopupRewardShip> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupRewardShip>(kit, parent, "PopupRewardShip", TITLE);
    }
};

}  // namespace Drovik
