#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Expeditions" panel: its title; its content comes with its feature.
class ScreenPanelExpeditions : public ScreenUI {
public:
    static constexpr const char* TITLE = "Expeditions";

    static engine::Ref<ScreenPanelExpeditions> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelExpeditions>(kit, parent, "ScreenPanelExpeditions", TITLE);
    }
};

}  // namespace Drovik
