#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Expedition Level" popup: its title and close button; its content comes with its feature.
class PopupExpeditionLevel : public BasePopup {
public:
    static constexpr const char* TITLE = "Expedition Level";

    static engine::Ref<PopupExpeditionLevel> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupExpeditionLevel>(kit, parent, "PopupExpeditionLevel", TITLE);
    }
};

}  // namespace Drovik
