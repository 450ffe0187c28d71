#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"
#include "features/shop/RarityRateData.h"
#include "modes/AmmunitionAttribute.h"
#include "modes/AmmunitionData.h"
#include "modes/AmmunitionDisplay.h"
#include "modes/AmmunitionStat.h"
#include "modes/AmmunitionStatCount.h"
#include "modes/AmmunitionType.h"
#include "modes/BurstData.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The ammunition tables: item levels by grade, sub-stats, sub-stat counts, bursts, summon odds
/// and displays. Look-ups walk the lists in stored order and answer the first match; a missing
/// row is reported once and answers a neutral value or nullptr.
class TapDamgeConfig : public BaseConfig {
public:
    /// What `GetSummonExp` answers without any odds row: no experience reaches the next level.
    static constexpr int32_t UNREACHABLE_EXP = std::numeric_limits<int32_t>::max();

    std::vector<AmmunitionData> Datas;
    std::vector<AmmunitionStat> Stats;
    std::vector<AmmunitionStatCount> subStatCount;
    std::vector<BurstData> burstDatas;
    std::vector<RarityRateData> rates;
    std::vector<AmmunitionDisplay> displays;
    /// Sheets of the item levels and of the bursts (editor import).
    std::string docURL;
    std::string docURL1;

    /// baseVal + valPerLevel × (level − 1) of the first row of that kind; 0 without one.
    float GetAmmunitionSubStat(AmmunitionAttribute att, int32_t level) const;
    /// The count of the last row whose grade is at or below `grade`; 0 without one.
    int32_t GetSubStatCount(Grade grade) const;
    /// The level of the grade's last level row; 1 without one (the item cannot level up).
    int32_t GetAmmunitionMaxLevel(Grade grade) const;
    /// The level row of that grade and level, the grade's last row past it; nullptr without
    /// any row of the grade.
    const AmmunitionLevel* GetAmmunitionEquipData(Grade grade, int32_t level) const;
    /// The experience that leaves summon level `level`: its row's, past the table the last
    /// row's; `UNREACHABLE_EXP` without rows.
    int32_t GetSummonExp(int32_t level) const;
    /// `quantity` grade indices, each drawn by weight from the odds row of `level` (the last
    /// row past the table) with one new unseeded random source; Common only without rows.
    std::vector<int32_t> GetRandomListIndex(int32_t quantity, int32_t level) const;
    /// The burst row of an element, or nullptr.
    const BurstData* GetBurstData(AmmunitionType type) const;
    /// The display row of an element, or nullptr.
    const AmmunitionDisplay* GetAmmunitionDisplay(AmmunitionType type) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import of the item levels: row 1's every even column from C names one
    /// item (id = column / 2, the grade before it), whose level rows are the rows from 3 with
    /// that cell filled: A the level, B the cost, the column the attack and the next the hit
    /// points ("%" dropped). The failure's message, or empty; on failure `Datas` is unchanged.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
    /// The developer import of the bursts, from the sheet's rows 82 to 89 (one per element from
    /// `FireBolt`): C the damage multiplier, D the energy gain (its unit dropped), E the burst
    /// multiplier, G of the row 14 above the description, and per grade from `Common` G on the
    /// stat (read only when it ends in "%" or "s") and N on the area. As above for failures.
    std::string LoadBurst(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(TapDamgeConfig)  // members listed in modes/ModesJson.cpp

private:
    const RarityRateData* RateRow(int32_t level) const;
};

}  // namespace Drovik
