#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/equipment/GearType.h"
#include "features/equipment/Grade.h"
#include "features/shop/ItemSummonData.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/SummonType.h"

namespace Drovik {

/// The summon shop: turns summons into items in the inventory.
class ShopController : public FeatureController<ShopController>, public IEventAwake, public IEventStart {
public:
    static constexpr std::string_view SHOP_DATA_SECRET = "SHOP_DATA_SECRET";

    /// Loads the shop record, publishes it in `Pool` and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}
    /// "SUMMON_GEAR" and "SUMMON_AIRCRAFT" (p0 the quantity) summon: the items go into the
    /// inventory, the result popup shows them, the summon level advances, the summon panel is
    /// shown afresh, and "GamePlay.UP_STATS", "GamePlay.UPDATE_QUEST" and "DAILY_QUEST_UPDATE"
    /// follow in that order. The payment is the raiser's, made before the event. A quantity that
    /// is missing or not positive is ignored (logged).
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// Summons `quantity` gear items: every grade is drawn first from the odds row of the gear
    /// summon level, then for each item the list (weapon or armour) and one item of that grade
    /// are picked uniformly. Each item goes into the inventory (one shard). Answers the items
    /// in draw order; a grade without items in the drawn list is skipped (logged), and 0 or a
    /// missing table gives an empty list.
    std::vector<ItemSummonData> GetRandomGear(int32_t quantity);
    /// The same for aircraft, at the aircraft summon level; entries typed `None`, `Aircraft`.
    std::vector<ItemSummonData> GetRandomAircraft(int32_t quantity);

    /// `quantity` entries of one weapon (`Weapon`) or armour (`Armor`) of grade `rare`, the
    /// inventory untouched. A `seed` below 0 picks each entry anew from the engine's random
    /// source; otherwise every entry is the item that seed picks, on every call. Any other type
    /// gives entries of id 0, as does a grade without items (logged). `numberPerItem` is the
    /// caller's amount to grant and does not change the pick.
    std::vector<ItemSummonData> GetRandomGearByRarity(GearType type, int32_t quantity, Grade rare,
                                                      int32_t numberPerItem, int32_t seed) const;
    /// The same over the aircraft of grade `rare`; entries typed `None`, `Aircraft`.
    std::vector<ItemSummonData> GetRandomAircraftByRarity(int32_t quantity, Grade rare, int32_t numberPerItem,
                                                          int32_t seed) const;

    /// True when every grade the odds at that summon's level can draw has an item (for gear a
    /// weapon and an armour, since either list may be drawn), so a summon gives its full count.
    /// Otherwise false, logged: the caller must refuse the summon before it takes any payment.
    bool CanGiveFullSummon(SummonType type) const;

    /// The shop record in use (the pooled one until the controller woke).
    std::shared_ptr<Drovik::ShopSaveData> shopSaveData() const;

private:
    void Summon(SummonType type, const EventParam& param);
    // The summon level's test: at most one level per summon, the surplus dropped.
    static void AdvanceLevel(int32_t& level, int32_t& exp);

    std::shared_ptr<Drovik::ShopSaveData> m_ShopSaveData;
};

}  // namespace Drovik
