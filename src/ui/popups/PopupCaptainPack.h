#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Captain Pack" popup: its title and close button; its content comes with its feature.
class PopupCaptainPack : public BasePopup {
public:
    static constexpr const char* TITLE = "Captain Pack";

    static engine::Ref<PopupCaptainPack> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupCaptainPack>(kit, parent, "PopupCaptainPack", TITLE);
    }
};

}  // namespace Drovik
