#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "New Accessories" popup: its title and close button; its content comes with its feature.
class PopupNewAccessories : public BasePopup {
public:
    static constexpr const char* TITLE = "New Accessories";

    static engine::Ref<PopupNewAccessories> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupNewAccessories>(kit, parent, "PopupNewAccessories", TITLE);
    }
};

}  // namespace Drovik
