#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/equipment/MissingIdLog.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"

namespace Drovik {

/// Owns the mastery record and publishes the mastery table.
class MasteryController : public FeatureController<MasteryController>,
                          public IEventAwake,
                          public IEventStart {
public:
    static constexpr const char* MASTERY_DATA_SECRET = "MASTERY_DATA_SECRET";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<MasterySaveData> masterySaveData;
    /// The table, set in the scene.
    std::shared_ptr<Drovik::MasteryConfig> masteryConfig;

    explicit MasteryController(std::shared_ptr<Drovik::MasteryConfig> config = nullptr) : masteryConfig(std::move(config)) {}

    /// Loads and publishes the record, registers it for autosave, and publishes the table.
    void BehaviourAwake() override;
    void BehaviourStart() override {}

    /// The node's saved level is at or past its positive cap; false for a node the table lacks.
    bool IsCompleteNode(int32_t id) const;
    /// False when the node is complete or the table lacks it; true when it already has a
    /// level; otherwise true exactly when every node it links to is complete.
    bool IsAvailableToUpgrade(int32_t id) const;

    /// The points earned: the sum of the levels of all owned player ships.
    int32_t GetMaxPoint() const;
    /// Points left to spend: `GetMaxPoint()` less the points spent.
    int32_t GetFreePoint() const;
    /// 100 plus the bonus of every admiral-experience node at its saved level (1 or more).
    float GetExperienceBonus() const;

private:
    const Drovik::MasteryData* Node(int32_t id) const;

    MissingIdLog m_missingNode{"MasteryConfig"};
};

}  // namespace Drovik
