#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "engine/Ref.h"
#include "features/FeatureController.h"
#include "state/IResourceMultiplicative.h"

namespace Drovik {

/// Scales the offline silver and the experience per crystal and extends the boss-fight time
/// limit through every resource contributor (`IResourceMultiplicative`) on and below its
/// object, gathered once when it wakes.
class GameResourcesController : public FeatureController<GameResourcesController>,
                                public IEventAwake,
                                public IEventStart {
public:
    std::vector<engine::Ref<IResourceMultiplicative>> multiplyElements;

    void BehaviourAwake() override;
    void BehaviourStart() override {}

    BigInteger GetOfflineSilver(const BigInteger& baseValue);
    /// The table's experience per crystal × every factor, in 32-bit steps.
    int32_t GetExpPerCrystal();
    /// `baseValue` seconds plus every contributor's added seconds.
    float GetBattleTimeLimit(float baseValue);
};

}  // namespace Drovik
