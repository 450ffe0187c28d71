#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "First Purchase" popup: its title and close button; its content comes with its feature.
class PopupFirstPurchase : public BasePopup {
public:
    static constexpr const char* TITLE = "First Purchase";

    static engine::Ref<PopupFirstPurchase> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupFirstPurchase>(kit, parent, "PopupFirstPurchase", TITLE);
    }
};

}  // namespace Drovik
