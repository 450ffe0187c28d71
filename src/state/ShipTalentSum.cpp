/*
 * Adds up the talent amounts of the owned ships. Both public methods share one walk over the
 * battle record and differ in the total's type and the adding step they pass in.
 */
#include "state/ShipTalentSum.h"

#include <memory>
#include <string>

#include "core/_BaseBehaviour.h"
#include "state/BattleSaveData.h"
#include "state/ContributorTables.h"
#include "state/MissingRowLog.h"
#include "state/PlayerShipConfig.h"

namespace Drovik {

namespace {

template <class T, class Add>
T Sum(ShipTalent talent, T total, Add add) {
    const PlayerShipConfig* table = ContributorTables::PlayerShips();
    // Without the table the start value comes back, which is 0 for both callers.
    if (!table) return total;
    std::shared_ptr<BattleSaveData> record = _BaseBehaviour::BattleData();
    for (const auto& [id, ship] : record->dictPlayerShip) {
        const PlayerShipData* data = table->GetPlayerShipData(id);
        if (!data) {
            MissingRowLog::Report("Ship talents: no player ship " + std::to_string(id) + "; its talents add nothing");
            // Skips just this ship; the others still count.
            continue;
        }
        // One level decides for all the ship's talents: at level 10, rows for 5 and 10 count and
        // one for 15 does not.
        const int32_t level = record->GetShipLevel(id);
        for (const PlayerShipTalentData& row : data->talents)
            if (row.talent == talent && level >= row.level) total = add(total, row.amount);
    }
    return total;
}

}  // namespace

BigInteger ShipTalentSum::Whole(ShipTalent talent) {
    // The cut falls on each amount, not on the sum: 10.6 and 10.6 give 20 here and 21.2 in
    // `Exact`.
    return Sum(talent, BigInteger(0), [](const BigInteger& total, float amount) { return total + BigInteger(amount); });
}

float ShipTalentSum::Exact(ShipTalent talent) {
    return Sum(talent, 0.0f, [](float total, float amount) { return total + amount; });
}

}  // namespace Drovik
