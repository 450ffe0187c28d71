#pragma once
#include <cstdint>
#include <memory>

#include "features/research/ResearchSaveData.h"

/// Stores a research node in the record at `level`, finished or running, as a save would hold it.
inline void SaveResearchNode(Drovik::ResearchSaveData& record, int32_t id, int32_t level, bool completed) {
    auto node = std::make_shared<Drovik::ResearchNodeSaveData>();
    node->id = id;
    node->level = level;
    node->completed = completed;
    record.dictResearchSave.insert_or_assign(id, node);
}
