/*
 * Answers questions about a node's levels by comparing level numbers, so neither lookup depends on
 * the order of the rows.
 */
#include "features/research/ResearchNodeData.h"

#include <algorithm>

namespace Drovik {

const ResearchData* ResearchNodeData::GetResearchLevelData(int32_t level) const {
    for (const ResearchData& row : researchDatas)
        if (row.level == level) return &row;
    return nullptr;
}

bool ResearchNodeData::IsMaxLevel(int32_t level) const {
    // Without rows max_element returns the end iterator, which must not be dereferenced below.
    if (researchDatas.empty()) return true;
    const auto top = std::max_element(researchDatas.begin(), researchDatas.end(),
                                      [](const ResearchData& a, const ResearchData& b) { return a.level < b.level; });
    return level >= top->level;
}

}  // namespace Drovik
