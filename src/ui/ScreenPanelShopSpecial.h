#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Shop Special" panel: its title; its content comes with its feature.
class ScreenPanelShopSpecial : public ScreenUI {
public:
    static constexpr const char* TITLE = "Shop Special";

    static engine::Ref<ScreenPanelShopSpecial> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenPanelShopSpecial>(kit, parent, "ScreenPanelShopSpecial", TITLE);
    }
};

}  // namespace Drovik
