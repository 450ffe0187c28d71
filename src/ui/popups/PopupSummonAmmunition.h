#pragma once
#include <memory>
#include <vector>

#include "modes/AmmunitionItem.h"
#include "ui/BasePopup.h"

namespace Drovik {

/// The ammunition summon popup: one cell per new item.
class PopupSummonAmmunition : public BasePopup {
public:
    /// The items the last summon brought, in draw order.
    std::vector<std::shared_ptr<AmmunitionItem>> items;

    /// Shows the popup with these items.
    void SetData(std::vector<std::shared_ptr<AmmunitionItem>> data) {
        items = std::move(data);
        Show();
    }
};

}  // namespace Drovik
