#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/BigInteger.h"
#include "core/JsonFieldsFwd.h"
#include "modes/ExpBaseSiege.h"
#include "modes/ExpBossFight.h"
#include "modes/ExpCrystalHunt.h"
#include "modes/ExpHydraAssault.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

namespace Drovik {

/// The four expeditions' levels.
class ExpeditionsConfig : public BaseConfig {
public:
    std::vector<ExpBossFight> bossFights;
    std::vector<ExpCrystalHunt> crystalHunts;
    std::vector<ExpBaseSiege> baseSieges;
    std::vector<ExpHydraAssault> hydraAssaults;
    std::string docURL;

    /// The row of `level`, a level above the row count played as the last; nullptr (logged)
    /// when the table lacks it.
    const ExpBossFight* GetBossFightData(int32_t level) const;
    const ExpCrystalHunt* GetCrystalHuntData(int32_t level) const;
    const ExpHydraAssault* GetHydraAssaultData(int32_t level) const;
    /// As above; level 0 (no level completed) is a row with the reward "1" and nothing else.
    const ExpBaseSiege* GetBaseSiegeData(int32_t level) const;

    /// The siege level a total damage reaches: walking the rows summing their hit points, the
    /// level of the first row whose running sum exceeds `damage`, with `curHp` = sum − damage;
    /// the row count (and `curHp` unchanged) when none does.
    int32_t GetLevelBaseSiege(const BigInteger& damage, BigInteger& curHp) const;

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import: rebuilds the four lists from the designers' sheet, one level per
    /// row from the third (level = row index - 1; column A not read): B to D the boss fight's
    /// reward, attack and hit points, E and F the crystal hunt's reward and hit points, G to I
    /// the siege's, J to L the hydra's. Rows of nothing are skipped. The failure's message, or
    /// empty; on failure the lists are as they were.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(ExpeditionsConfig)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
