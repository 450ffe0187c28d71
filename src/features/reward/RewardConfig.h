#pragma once
#include "core/JsonFieldsFwd.h"
#include "core/RowTable.h"
#include "features/reward/RewardData.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// The icon of every reward kind.
class RewardConfig : public RowTable<RewardData, &RewardData::type> {
public:
    /// The first row of that kind (the shared row, not a copy); nullptr (logged) when none.
    const RewardData* GetRewardData(RewardType type) const;

    DROVIK_JSON_DECLARE(RewardConfig)  // members listed in features/reward/RewardJson.cpp
};

}  // namespace Drovik
