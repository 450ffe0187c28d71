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

    DROVIK_JSON_DECLARE(ExpeditionsConfig)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
