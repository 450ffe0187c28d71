#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "core/RowTable.h"
#include "features/dailyspin/DailySpinData.h"

namespace Drovik {

/// The daily wheel's slices, in wheel order.
class DailySpinConfig : public RowTable<DailySpinData, &DailySpinData::id> {
public:
    /// The first slice with that id; nullptr when none.
    const DailySpinData* GetRewardData(int32_t id) const { return FirstRow(id); }

    DROVIK_JSON_DECLARE(DailySpinConfig)  // members listed in features/dailyspin/DailySpinJson.cpp
};

}  // namespace Drovik
