#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Trait" panel: its title; its content comes with its feature.
class ScreenPanelTrait : public ScreenUI {
public:
    static constexpr const char* TITLE = "Trait";

    static engine::Ref<ScreenPanelTrait> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelTrait>(kit, parent, "ScreenPanelTrait", TITLE);
    }
};

}  // namespace Drovik
