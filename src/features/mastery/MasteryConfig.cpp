#include "features/mastery/MasteryConfig.h"

namespace Drovik {

const MasteryData* MasteryConfig::GetNodeData(int32_t id) const {
    for (const MasteryData& node : datas)
        if (node.id == id) return &node;
    return nullptr;
}

std::string MasteryConfig::GetMasterySprite(MasteryType type) const {
    for (const MasterySpriteData& row : sprDatas)
        if (row.type == type) return row.spr;
    return {};
}

}  // namespace Drovik
