#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Mastery" panel: its title; its content comes with its feature.
class ScreenPanelMastery : public ScreenUI {
public:
    static constexpr const char* TITLE = "Mastery";

    static engine::Ref<ScreenPanelMastery> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelMastery>(kit, parent, "ScreenPanelMastery", TITLE);
    }
};

}  // namespace Drovik
