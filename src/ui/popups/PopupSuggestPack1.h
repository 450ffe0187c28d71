#pragma once
#include "engine/Ref.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Special Offer" popup: its title and close button; its content comes with its feature.
class PopupSuggestPack1 : public BasePopup {
public:
    static constexpr const char* TITLE = "Special Offer";

    static engine::Ref<PopupSuggestPack1> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSuggestPack1>(kit, parent, "PopupSuggestPack1", TITLE);
    }
};

}  // namespace Drovik
