#pragma once
#include "engine/Ref.h"
#include "features/shop/SummonType.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Summon Info" popup: the odds of the gear or aircraft summon. Its title and close
/// button; the odds rows come with their own work.
class PopupSummonInfo : public BasePopup {
public:
    static constexpr const char* TITLE = "Summon Info";

    SummonType summonType = SummonType::Gear;

    static engine::Ref<PopupSummonInfo> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSummonInfo>(kit, parent, "PopupSummonInfo", TITLE);
    }

    /// Shows the popup for that summon.
    void SetData(SummonType type) {
        summonType = type;
        Show();
    }
};

}  // namespace Drovik
