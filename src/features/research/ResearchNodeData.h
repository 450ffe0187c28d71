#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/research/ResearchData.h"
#include "features/research/ResearchType.h"

namespace Drovik {

/// One node of the research tree.
class ResearchNodeData {
public:
    int32_t id = 0;
    ResearchType type = ResearchType::Atk;
    std::string name;
    /// The stat label shown in front of the bonus value.
    std::string description;
    /// One row per level, ascending; the last row is the maximum level.
    std::vector<ResearchData> researchDatas;
    /// Ids of the prerequisite nodes.
    std::vector<int32_t> linkedNode;

    /// The first row of that level; nullptr when none.
    const ResearchData* GetResearchLevelData(int32_t level) const;
    /// True when `level` is at least the greatest level of the rows (and for a node without rows).
    bool IsMaxLevel(int32_t level) const;

    DROVIK_JSON_DECLARE(ResearchNodeData)  // members listed in features/research/ResearchJson.cpp
};

}  // namespace Drovik
