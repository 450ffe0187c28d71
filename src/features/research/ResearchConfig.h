#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/JsonFieldsFwd.h"
#include "features/research/ResearchNodeData.h"
#include "features/research/ResearchSpriteData.h"

namespace Drovik {

/// The research tree. The node whose id is k stands at position k of `datas`: the research
/// popup binds its cells by position.
class ResearchConfig : public BaseConfig {
public:
    std::vector<ResearchNodeData> datas;
    std::vector<ResearchSpriteData> sprDatas;

    /// The first node with that id; nullptr when none.
    const ResearchNodeData* GetNodeData(int32_t id) const;
    /// The sprite name of the first icon row of that kind; empty when none.
    std::string GetResearchSprite(ResearchType type) const;

    DROVIK_JSON_DECLARE(ResearchConfig)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
