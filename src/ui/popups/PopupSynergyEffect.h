#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Synergy Effect" popup: its title and close button; its content comes with its feature.
class PopupSynergyEffect : public BasePopup {
public:
    static constexpr const char* TITLE = "Synergy Effect";

    static engine::Ref<PopupSynergyEffect> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSynergyEffect>(kit, parent, "PopupSynergyEffect", TITLE);
    }
};

}  // namespace Drovik
