/*
 * Decides which mastery nodes can be levelled and how many points are left by joining the table's
 * caps and links with the saved levels. `BehaviourAwake` has to run first because it loads the
 * record; without one, the node tests answer false and no points count as spent.
 */
#include "features/mastery/MasteryController.h"

#include "core/Pool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "features/FeatureRecord.h"
#include "state/BattleSaveData.h"
#include "state/MasteryBonusSum.h"

namespace Drovik {

void MasteryController::BehaviourAwake() {
    masterySaveData = FeatureRecord::Load<MasterySaveData>(MASTERY_DATA_SECRET);
    if (masteryConfig)
        Pool::Set(masteryConfig);
    else
        engine::Log::Error("MasteryController: no mastery table set; the tree is empty");
}

const MasteryData* MasteryController::Node(int32_t id) const {
    // Without a table, every id takes the same path as an unknown one.
    const Drovik::MasteryData* node = masteryConfig ? masteryConfig->GetNodeData(id) : nullptr;
    if (!node) m_missingNode.Report("node", id);
    return node;
}

bool MasteryController::IsCompleteNode(int32_t id) const {
    const Drovik::MasteryData* node = Node(id);
    return node && masterySaveData && node->IsMaxLevel(masterySaveData->GetLevelMasteryNode(id));
}

bool MasteryController::IsAvailableToUpgrade(int32_t id) const {
    const Drovik::MasteryData* node = Node(id);
    if (!node || !masterySaveData) return false;
    if (IsCompleteNode(id)) return false;
    // Tested before the links, so a node already started stays open whatever state its
    // prerequisites are in.
    if (masterySaveData->GetLevelMasteryNode(id) > 0) return true;
    // An uncapped node is never complete, so a link to one keeps this node shut. A node without
    // links passes.
    for (int32_t linked : node->linkedNode)
        if (!IsCompleteNode(linked)) return false;
    return true;
}

int32_t MasteryController::GetMaxPoint() const { return BattleData()->GetMasteryPoint(); }

int32_t MasteryController::GetFreePoint() const {
    return GetMaxPoint() - (masterySaveData ? masterySaveData->point : 0);
}

float MasteryController::GetExperienceBonus() const {
    return 100.0f + MasteryBonusSum::SumFloat(MasteryType::AdmiralExpBonus);
}

}  // namespace Drovik
