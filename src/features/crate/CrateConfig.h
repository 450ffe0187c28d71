#pragma once
#include "core/JsonFieldsFwd.h"
#include "core/RowTable.h"
#include "features/crate/CrateData.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// The crate kinds and their pictures.
class CrateConfig : public RowTable<CrateData, &CrateData::type> {
public:
    /// The first row of that kind, or nullptr.
    const CrateData* GetCrateData(RewardType type) const { return FirstRow(type); }

    DROVIK_JSON_DECLARE(CrateConfig)  // members listed in features/crate/CrateJson.cpp
};

}  // namespace Drovik
