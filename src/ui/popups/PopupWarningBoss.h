#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Boss Warning" popup: its title and close button; its content comes with its feature.
class PopupWarningBoss : public BasePopup {
public:
    static constexpr const char* TITLE = "Boss Warning";

    static engine::Ref<PopupWarningBoss> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupWarningBoss>(kit, parent, "PopupWarningBoss", TITLE);
    }
};

}  // namespace Drovik
