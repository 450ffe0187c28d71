#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/mastery/MasteryData.h"
#include "features/mastery/MasterySpriteData.h"
#if defined(TIDEWAR_DEV_TOOLS)
#include "features/SheetCells.h"
#endif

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

#if defined(TIDEWAR_DEV_TOOLS)
    /// The developer import: one node per row after the header whose column A (the id) is
    /// filled: D the description, G the cost, H the level cap (rows 2 to 21 only; the rest are
    /// uncapped), and from K one bonus per column whose header holds its level, up to the first
    /// empty cell, "%" dropped. A node keeps its kind and links from the table. The failure's
    /// message, or empty; on failure `datas` is unchanged.
    std::string LoadFromGoogleDoc(const SheetRows& rows);
#endif

    DROVIK_JSON_DECLARE(MasteryConfig)  // members listed in features/mastery/MasteryJson.cpp
};

}  // namespace Drovik
