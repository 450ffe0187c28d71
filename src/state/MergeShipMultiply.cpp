/*
 * Builds the attack factor by walking the saved ships and adding to 100 for each one. Ships count
 * singly: two of level 4, with an owned effect of 3 and a hat bonus of 2, give 110.
 */
#include "state/MergeShipMultiply.h"

#include <memory>
#include <string>

#include "core/NumberHelper.h"
#include "features/accessories/AccessoriesSaveData.h"
#include "state/BattleSaveData.h"
#include "state/ContributorTables.h"
#include "state/MergeShipConfig.h"
#include "state/MissingRowLog.h"

namespace Drovik {

BigInteger MergeShipMultiply::GetAtkMultiplyValue() const {
    BigInteger total = 100;
    const MergeShipConfig* table = ContributorTables::MergeShips();
    const int32_t bucketHat = accessoriesData()->bucketHatBonus;
    for (const auto& [place, level] : BattleData()->dictSaveMergeShip) {
        if (level == 4 || level == 5) total += bucketHat;
        // The hat bonus is added before this check, so it counts even without a merge ship table.
        if (!table) continue;
        if (const MergeShipData* row = table->GetMergeShipData(level)) {
            total += NumberHelper::ToBigInt(row->ownedEffect);
        } else {
            MissingRowLog::Report("MergeShipMultiply: no merge ship of level " + std::to_string(level) +
                                  "; its owned effect adds nothing");
        }
    }
    return total;
}

}  // namespace Drovik
