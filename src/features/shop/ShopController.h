#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/shop/ItemSummonData.h"
#include "features/shop/ShopSaveData.h"

namespace Drovik {

/// The summon shop: turns summons into items in the inventory.
class ShopController : public FeatureController<ShopController>, public IEventAwake, public IEventStart {
public:
    static constexpr std::string_view SHOP_DATA_SECRET = "SHOP_DATA_SECRET";

    /// Loads the shop record, publishes it in `Pool` and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}

    /// Summons `quantity` gear items: every grade is drawn first from the odds row of the gear
    /// summon level, then for each item the list (weapon or armour) and one item of that grade
    /// are picked uniformly. Each item goes into the inventory (one shard). Answers the items
    /// in draw order; a grade without items in the drawn list is skipped (logged), and 0 or a
    /// missing table gives an empty list.
    std::vector<ItemSummonData> GetRandomGear(int32_t quantity);

    /// The shop record in use (the pooled one until the controller woke).
    std::shared_ptr<ShopSaveData> shopSaveData() const;

private:
    std::shared_ptr<ShopSaveData> m_ShopSaveData;
};

}  // namespace Drovik
