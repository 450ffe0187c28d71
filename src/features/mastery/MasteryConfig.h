#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/mastery/MasteryData.h"
#include "features/mastery/MasterySpriteData.h"

namespace Drovik {

/// The mastery tree, paid with mastery points (one per player-ship level).
class MasteryConfig : public BaseConfig {
public:
    /// The nodes in table order.
    std::vector<MasteryData> datas;
    std::vector<MasterySpriteData> sprDatas;
    std::string docURL;

    /// The first node with that id; nullptr when none.
    const MasteryData* GetNodeData(int32_t id) const;
    /// The sprite name of the first icon row of that kind; empty when none.
    std::string GetMasterySprite(MasteryType type) const;

    DROVIK_JSON_DECLARE(MasteryConfig)  // members listed in features/mastery/MasteryJson.cpp
};

}  // namespace Drovik
