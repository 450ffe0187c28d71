#pragma once
#include "engine/Ref.h"
#include "ui/ScreenUI.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Test Shop" screen: its title; its content comes with its feature.
class ScreenShopTest : public ScreenUI {
public:
    static constexpr const char* TITLE = "Test Shop";

    static engine::Ref<ScreenShopTest> Build(UiKit& kit, engine::Node& parent) {
        return ShellScreen<ScreenShopTest>(kit, parent, "ScreenShopTest", TITLE);
    }
};

}  // namespace Drovik
