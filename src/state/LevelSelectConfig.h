#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "state/LevelSelectData.h"
#include "state/PlayerExpData.h"
#include "state/StatType.h"

namespace Drovik {

/// The admiral's experience per level and the stat cards of the level-up choice.
class LevelSelectConfig : public BaseConfig {
public:
    /// Past this level the needed experience grows by 0.5 % a level.
    static constexpr int32_t EXP_GROWTH_FROM_LEVEL = 300;
    static constexpr float EXP_GROWTH_PER_LEVEL = 1.005f;

    std::vector<PlayerExpData> datas;
    std::vector<LevelSelectData> data;
    std::string docURL;

    /// The first card row of that stat; nullptr when none.
    const LevelSelectData* GetLevelSelectData(StatType type) const;

    /// Two cards: the first of `AtkSpd`, `CritRate`, `CritDmg` (the shared generator's uniform
    /// integer draw), the second drawn from the other candidates (`AtkSpd`, `CritRate`,
    /// `CritDmg`, `HpRecover`, `IncomeBonus`). A stat named in `capped` (already at its cap) is
    /// never offered; with nothing left to offer the list is shorter. An absent row is a null
    /// element.
    std::vector<const LevelSelectData*> GetNormalLevelSelectData(const std::vector<StatType>& capped = {}) const;

    /// The reward card: the row of `Atk`.
    const LevelSelectData* GetRewardLevelSelectData() const;

    /// The experience of the first row whose level is above `level`; past the table the last
    /// row's count, grown ×1.005 (single precision) for each level above 300, truncated and
    /// held within the 32-bit range. An empty table needs the most (nobody levels on it).
    int32_t GetExpByLevel(int32_t level) const;

    DROVIK_JSON_DECLARE(LevelSelectConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
