#pragma once
#include "core/EventName.h"
#include "features/shop/ItemSummonBlock.h"

namespace Drovik {

/// The gear block: 11 or 35 items for 500 or 1500 gems, and the daily advertisement summon.
class SummonGear : public ItemSummonBlock {
public:
    static constexpr ItemSummonKind KIND{EventName::SUMMON_GEAR, "GEAR", SummonType::Gear,
                                         &ShopSaveData::numSummonGearAds, &ShopSaveData::dailyGearFreeSummon,
                                         &ShopSaveData::AddNumSummonGear};

    SummonGear() : ItemSummonBlock(KIND) {}

protected:
    /// The gear tutorial's step is raised before the summon.
    void OnSumX35() override { LargeSummon(true); }
};

}  // namespace Drovik
