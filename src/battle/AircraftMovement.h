#pragma once
#include <cstdint>
#include <vector>

#include "battle/IOnStats.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/SplineFollower.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace Drovik {
class AircraftSlot;
}

/// An aircraft's flight along its slot's path at the fleet's fly speed, and the fly-speed
/// bonus a wind burst gives.
class AircraftMovement : public Drovik::_BaseBehaviour, public IOnStats {
public:
    /// Seconds one pass of `Move` takes over `paths`.
    static constexpr float PATH_SECONDS = 5;

    engine::Ref<engine::SplineFollower> splineFollower;
    /// The running path tween of `Move`, if any.
    engine::Tween m_Tween;
    /// World points of `Move`'s path.
    std::vector<engine::Vector3> paths;
    /// Percent factor on the fly speed; 100 leaves it as the fleet gives it.
    int32_t multiply = 100;

    /// The follower flies the slot's path from now on.
    void SetSlot(Drovik::AircraftSlot* slot);
    /// Both take the fleet's fly speed, so a stat change or a burst's change shows at once.
    void OnInitStat() override;
    void OnUpdateStat() override;
    /// The follower's speed becomes `multiply` × `spd` / 100.
    void SetSpeed(float spd);
    /// `multiply` becomes 100 + `increase`, never below 100; the next `SetSpeed` applies it.
    void SetIncreaseMoveSpeed(int32_t increase);
    /// Flies `paths` on a tween instead of the slot's spline: one pass in `PATH_SECONDS`,
    /// looping for ever, each pass starting where the last one ended.
    void Move();
};
