/*
 * Works out the attack and hit-point percentages that obtained accessories give. Both getters run
 * one shared loop, which takes each obtained id from the save record, finds its level, looks up
 * the matching table row and adds one effect from it. Nothing is cached, so each call walks the
 * whole list again.
 */
#include "state/AccessoriesMultiply.h"

#include <memory>
#include <string>

#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "state/ContributorTables.h"
#include "state/MissingRowLog.h"

namespace Drovik {

namespace {

// The member pointer selects which effect is summed. Effects add up rather than compound: rows
// worth 20 and 5 give 100 + 20 + 5 = 125.
BigInteger Owned(BigInteger (AccessoriesUpgradeData::*effect)() const) {
    BigInteger total = 100;
    const AccessoriesConfig* table = ContributorTables::Accessories();
    // With no table the factor stays neutral at 100 and nothing is logged.
    if (!table) return total;
    std::shared_ptr<AccessoriesSaveData> record = _BaseBehaviour::accessoriesData();
    for (const AccessoriesEquipData& owned : record->listObtainedAccessories) {
        if (owned.id < 0) continue;
        // The first entry of the id holds its level; a second copy counts at that level too.
        const int32_t level = record->GetAccessoryLevel(owned.id);
        const AccessoriesData* accessory = table->GetAccessoriesData(owned.id);
        // An unknown id and a level without a row both end as a null row, so both are reported
        // below.
        const AccessoriesUpgradeData* row = accessory ? accessory->GetLevelData(level) : nullptr;
        if (row) {
            total += (row->*effect)();
        } else {
            MissingRowLog::Report("AccessoriesMultiply: no row for accessory " + std::to_string(owned.id) +
                                  " at level " + std::to_string(level) + "; it adds nothing");
        }
    }
    return total;
}

}  // namespace

BigInteger AccessoriesMultiply::GetAtkMultiplyValue() const { return Owned(&AccessoriesUpgradeData::GetOwnedEffect); }

BigInteger AccessoriesMultiply::GetHpMultiplyValue() const { return Owned(&AccessoriesUpgradeData::GetOwnedEffectHp); }

}  // namespace Drovik
