/*
 * Looks up research nodes by id and icon names by kind, taking the first match; node pointers aim
 * into datas.
 */
#include "features/research/ResearchConfig.h"

namespace Drovik {

const ResearchNodeData* ResearchConfig::GetNodeData(int32_t id) const {
    for (const ResearchNodeData& node : datas)
        if (node.id == id) return &node;
    return nullptr;
}

std::string ResearchConfig::GetResearchSprite(ResearchType type) const {
    for (const ResearchSpriteData& row : sprDatas)
        if (row.type == type) return row.spr;
    return {};
}

}  // namespace Drovik
