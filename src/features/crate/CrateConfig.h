#pragma once
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/crate/CrateData.h"
#include "features/reward/RewardType.h"

namespace Drovik {

/// The crate kinds and their pictures.
class CrateConfig : public BaseConfig {
public:
    std::vector<CrateData> datas;

    /// The first row of that kind, or nullptr.
    const CrateData* GetCrateData(RewardType type) const;

    DROVIK_JSON_DECLARE(CrateConfig)  // members listed in features/crate/CrateJson.cpp
};

}  // namespace Drovik
