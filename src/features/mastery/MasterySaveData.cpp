/*
 * Holds node levels as shared entries, created on the first level gained and kept through a reset,
 * so an absent node and a reset one both read as 0.
 */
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

void MasterySaveData::UpLevelMastery(int32_t id) {
    std::shared_ptr<MasteryNodeData> node = GetMasteryNode(id);
    if (!node) {
        node = std::make_shared<MasteryNodeData>();
        node->id = id;
        dictMasteryNode.insert_or_assign(id, node);
    }
    node->level += 1;
}

void MasterySaveData::ResetAllLevelMastery() {
    // `point` keeps its value here, so refunding the spent points is a separate step.
    for (auto& [id, node] : dictMasteryNode)
        if (node) node->level = 0;
}

}  // namespace Drovik
