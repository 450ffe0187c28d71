#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "modes/AmmunitionAttribute.h"
#include "modes/AmmunitionStat.h"
#include "state/MissingRowLog.h"

namespace Drovik {

/// The ammunition tables: items by grade and level, sub-stats, bursts, summon odds and
/// displays. So far the sub-stat rows; the other rows, and the table's data file, come with
/// the ammunition items.
class TapDamgeConfig : public BaseConfig {
public:
    std::vector<AmmunitionStat> Stats;

    /// baseVal + valPerLevel × (level − 1) of the first row of that kind; 0 (reported once)
    /// when the table has none.
    float GetAmmunitionSubStat(AmmunitionAttribute att, int32_t level) const {
        for (const AmmunitionStat& row : Stats)
            if (row.type == att) return row.baseVal + row.valPerLevel * static_cast<float>(level - 1);
        MissingRowLog::Report("TapDamgeConfig: no sub-stat row for kind " + std::to_string(static_cast<int32_t>(att)) +
                              "; it adds nothing");
        return 0;
    }
};

}  // namespace Drovik
