#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Reinforcements" popup: its title and close button; its content comes with its feature.
class PopupReinforcement : public BasePopup {
public:
    static constexpr const char* TITLE = "Reinforcements";

    static engine::Ref<PopupReinforcement> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupReinforcement>(kit, parent, "PopupReinforcement", TITLE);
    }
    // The shell has nothing to redraw: its refreshes do nothing.
    void UpdateUIVip() {}
};

}  // namespace Drovik
