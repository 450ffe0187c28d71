#pragma once
#include <memory>
#include <string_view>

#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "features/FeatureController.h"
#include "features/dailyspin/DailySpinConfig.h"
#include "features/dailyspin/DailySpinSaveData.h"

namespace Drovik {

/// Owns the daily wheel's record.
class DailySpinController : public FeatureController<DailySpinController>,
                            public IEventAwake,
                            public IEventStart {
public:
    static constexpr const char* DAILY_SPIN_SECRET = "DAILY_SPIN_SECRET";

    /// The loaded record; the same object `Pool` hands out.
    std::shared_ptr<Drovik::DailySpinSaveData> DailySpinSaveData;

    /// The wheel table of the configuration registry; nullptr while none is published.
    std::shared_ptr<Drovik::DailySpinConfig> DailySpinConfig() const;

    /// Loads and publishes the record and registers it for autosave.
    void BehaviourAwake() override;
    void BehaviourStart() override {}
};

}  // namespace Drovik
