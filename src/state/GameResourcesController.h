#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "state/IResourceMultiplicative.h"

namespace Drovik {

/// Scales the offline silver and the experience per crystal and extends the boss-fight time
/// limit through every resource contributor (`IResourceMultiplicative`) on and below its
/// object, gathered once when it wakes.
class GameResourcesController : public _BaseBehaviour,
                                public IController,
                                public IEventListener,
                                public IEventAwake,
                                public IEventStart {
public:
    std::vector<engine::Ref<IResourceMultiplicative>> multiplyElements;

    void LocateController() override;
    bool IsActive() const override;
    void BehaviourAwake() override;
    void BehaviourStart() override {}
    /// "NONE" logs "event none"; everything else is ignored.
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    BigInteger GetOfflineSilver(const BigInteger& baseValue);
    /// The table's experience per crystal × every factor, in 32-bit steps.
    int32_t GetExpPerCrystal();
    /// `baseValue` seconds plus every contributor's added seconds.
    float GetBattleTimeLimit(float baseValue);
};

}  // namespace Drovik
