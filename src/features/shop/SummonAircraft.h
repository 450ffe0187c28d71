#pragma once
#include "core/EventName.h"
#include "features/shop/ItemSummonBlock.h"

namespace Drovik {

/// The aircraft block: 11 or 35 aircraft for 500 or 1500 gems, and the daily advertisement
/// summon.
class SummonAircraft : public ItemSummonBlock {
public:
    static constexpr ItemSummonKind KIND{EventName::SUMMON_AIRCRAFT, "AIRCRAFT", SummonType::Aircraft,
                                         &ShopSaveData::numSummonAircraftAds,
                                         &ShopSaveData::dailyAircraftFreeSummon, &ShopSaveData::AddNumSummonAircraft};

    SummonAircraft() : ItemSummonBlock(KIND) {}

protected:
    /// The aircraft tutorial's step is raised after the summon.
    void OnSumX35() override { LargeSummon(false); }
};

}  // namespace Drovik
