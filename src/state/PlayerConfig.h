#pragma once
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "state/MergeShipData.h"

namespace Drovik {

/// An older home of merge-ship rows; the rows in use are `MergeShipConfig`'s, and nothing
/// reads these.
class PlayerConfig : public BaseConfig {
public:
    std::vector<MergeShipData> mergeShipDatas;

    DROVIK_JSON_DECLARE(PlayerConfig)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
