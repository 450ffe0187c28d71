#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/ShootInfo.h"
#include "core/BigInteger.h"
#include "core/IEventAwake.h"
#include "core/IEventStart.h"
#include "engine/Ref.h"
#include "features/FeatureController.h"
#include "state/IFleetMultiplicative.h"

namespace Drovik {

/// The merge ships' and aircraft's shot records, from the player's attack, the tables, the
/// accessories' bonuses and every fleet contributor (`IFleetMultiplicative`) on and below its
/// object, gathered once when it wakes. Nothing is cached: every answer is new and the
/// caller's.
class FleetController : public FeatureController<FleetController>, public IEventAwake, public IEventStart {
public:
    std::vector<engine::Ref<IFleetMultiplicative>> multiplyFleets;

    void BehaviourAwake() override;
    void BehaviourStart() override {}

    /// The shot record of a merge ship of level `id`. A level without a row (logged once)
    /// answers the template's record with no damage.
    std::shared_ptr<ShootInfo> GetMergeShipDamge(int32_t id);
    /// The shot record of the owned aircraft `id`. An aircraft not owned or not in the table
    /// (logged once) answers the template's record with no damage.
    std::shared_ptr<ShootInfo> GetAircraftDamge(int32_t id);
    BigInteger GetAtkMergeShip(const BigInteger& baseValue);
    BigInteger GetAtkAircraft(const BigInteger& baseValue);
    float GetAtkSpeedMergeShip(float baseValue);
    float GetAtkSpeedAircraft(float baseValue);
    /// The aircraft's fly-speed percent: 100, × every contributor's answer / 100.
    float GetAircraftFlySpeed();

private:
    std::shared_ptr<ShootInfo> NewShot();
    BigInteger PlayerAttack();
};

}  // namespace Drovik
