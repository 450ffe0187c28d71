#pragma once
#include "engine/Ref.h"
#include "engine/Text.h"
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

    /// The ammunition spheres and the gems: where the packs' goods fly to.
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtGem;

    /// Redraws the pack cells with their bought flags; the shell has none to redraw.
    void UpdateUI() {}
    /// The balances; the shell has none to write.
    void UpdateCurrency() {}
};

}  // namespace Drovik
