#pragma once
#include <vector>

#include "engine/Ref.h"
#include "features/shop/ItemSummonData.h"
#include "features/shop/SummonType.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitShell.h"

namespace Drovik {

/// The "Summon" popup: the gear and aircraft summon result, one cell per item of the last
/// summon. Its title and close button; the cells and their reveal come with their own work.
class PopupSummon : public BasePopup {
public:
    static constexpr const char* TITLE = "Summon";

    /// The items the last summon brought, in draw order, and which summon brought them.
    std::vector<ItemSummonData> items;
    SummonType summonType = SummonType::Gear;

    static engine::Ref<PopupSummon> Build(UiKit& kit, engine::Node& parent) {
        return ShellPopup<PopupSummon>(kit, parent, "PopupSummon", TITLE);
    }

    /// Shows the popup with these items; the previous ones are gone.
    void SetData(std::vector<ItemSummonData> data, SummonType type) {
        items = std::move(data);
        summonType = type;
        Show();
    }
};

}  // namespace Drovik
