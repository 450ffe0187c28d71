#include "features/mastery/MasterySaveData.h"

namespace Drovik {

std::shared_ptr<MasteryNodeData> MasterySaveData::GetMasteryNode(int32_t id) const {
    auto it = dictMasteryNode.find(id);
    return it == dictMasteryNode.end() ? nullptr : it->second;
}

int32_t MasterySaveData::GetLevelMasteryNode(int32_t id) const {
    const auto node = GetMasteryNode(id);
    return node ? node->level : 0;
}

}  // namespace Drovik
