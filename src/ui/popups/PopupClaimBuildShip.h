#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Claim Build Ship" popup: its title and close button; its content comes with its feature.
class PopupClaimBuildShip : public BasePopup {
public:
    static constexpr const char* TITLE = "Claim Build Ship";

    static engine::Ref<PopupClaimBuildShip> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupClaimBuildShip>(kit, parent, "PopupClaimBuildShip", TITLE);
    }

    /// Presents ship `id`: opens the popup. The shell has no icon, talents or description to
    /// fill with the ship's row.
    void SetData(int32_t /*id*/) { Show(); }
};

}  // namespace Drovik
