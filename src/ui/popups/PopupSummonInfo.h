#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Summon Info" popup: its title and close button; its content comes with its feature.
class PopupSummonInfo : public BasePopup {
public:
    static constexpr const char* TITLE = "Summon Info";

    static engine::Ref<PopupSummonInfo> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSummonInfo>(kit, parent, "PopupSummonInfo", TITLE);
    }
};

}  // namespace Drovik
