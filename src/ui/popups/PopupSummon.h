#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Summon" popup: its title and close button; its content comes with its feature.
class PopupSummon : public BasePopup {
public:
    static constexpr const char* TITLE = "Summon";

    static engine::Ref<PopupSummon> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSummon>(kit, parent, "PopupSummon", TITLE);
    }
};

}  // namespace Drovik
