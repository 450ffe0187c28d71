/*
 * Finds a blessing's row by level and, in developer builds, refills the three level lists from the
 * designers' sheet. Look-ups return pointers into those lists, so none may be kept across an
 * import.
 */
#include "features/blessing/BlessingConfig.h"

#if defined(TIDEWAR_DEV_TOOLS)
#include <stdexcept>
#endif

namespace Drovik {

const BlessData* BlessingConfig::GetBlessingData(int32_t level, BlessingType type) const {
    const std::vector<BlessData>& rows = type == BlessingType::FastReload    ? fastReload
                                         : type == BlessingType::PremiumAmmo ? premiumAmmo
                                                                             : militaryFunding;
    for (const BlessData& row : rows)
        if (row.level == level) return &row;
    return nullptr;
}

#if defined(TIDEWAR_DEV_TOOLS)
std::string BlessingConfig::LoadFromGoogleDoc(const SheetRows& rows) {
    constexpr size_t FIRST_LEVEL = 4;
    try {
        // Filled aside and moved in together at the end, so a throw midway cannot leave the
        // blessings on different tables.
        std::vector<BlessData> funding;
        std::vector<BlessData> ammo;
        std::vector<BlessData> reload;
        for (size_t r : SheetCells::LevelRows(rows, FIRST_LEVEL, 0)) {
            const int32_t level = SheetCells::Integer(rows, r, 0);
            funding.push_back({level, SheetCells::Integer(rows, r, 1)});
            ammo.push_back({level, SheetCells::Integer(rows, r, 3)});
            reload.push_back({level, SheetCells::Integer(rows, r, 5)});
        }
        // Each sheet row adds one entry to every list, so checking one covers all three.
        if (funding.empty()) return "the sheet has no level rows from row 5";
        militaryFunding = std::move(funding);
        premiumAmmo = std::move(ammo);
        fastReload = std::move(reload);
        return "";
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}
#endif

}  // namespace Drovik
