#pragma once
#include <cstdint>
#include <memory>

#include "core/IData.h"
#include "core/JsonFieldsFwd.h"
#include "core/OrderedMap.h"
#include "features/mastery/MasteryNodeData.h"

namespace Drovik {

/// The mastery record, stored under "MASTERY_DATA_SECRET". The free points are the total
/// (`BattleSaveData::GetMasteryPoint`) minus `point`.
class MasterySaveData : public IData {
public:
    /// Mastery points spent.
    int32_t point = 0;
    /// Every node ever levelled, by id.
    OrderedMap<int32_t, std::shared_ptr<MasteryNodeData>> dictMasteryNode;

    /// The saved node, or nullptr.
    std::shared_ptr<MasteryNodeData> GetMasteryNode(int32_t id) const;
    /// Its level; 0 when not saved.
    int32_t GetLevelMasteryNode(int32_t id) const;
    /// Adds to the points spent (the panel adds the cost it spends).
    void AddPoint(int32_t amount) { point += amount; }
    /// One level more, the node saved at level 0 first when absent. It neither tests nor
    /// spends points: the caller does.
    void UpLevelMastery(int32_t id);
    /// Every saved node back to level 0; the entries stay.
    void ResetAllLevelMastery();
    /// A new record needs nothing.
    void InitFirstTime() {}

    DROVIK_JSON_DECLARE(MasterySaveData)  // members listed in features/mastery/MasteryJson.cpp
};

}  // namespace Drovik
