#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/FightInfo.h"
#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "modes/AmmunitionType.h"

class EntityController;

namespace engine {
class Node;
}

namespace Drovik {

class BurstData;
class BurstStat;

/// The equipped ammunition's elemental burst, fired by a full power bar: a burst projectile
/// waits at the point for the element's burst time, splashes the enemies around it, and a
/// frame later the element's effect is attached to the enemies it caught, the main ship or the
/// aircraft. Lives on the tap controller's object.
class AmmunitionBurst : public _BaseBehaviour {
public:
    /// The element; `None` without an elemental ammunition.
    AmmunitionType type = AmmunitionType::None;
    /// Template of the burst projectile (a `BurstBullet`).
    std::string prefab;
    /// The splash of the last burst with a radius; none before one.
    std::shared_ptr<FightInfo> splashInfo;
    bool isBursting = false;
    engine::Vector3 burstPos;
    /// Templates of the element visuals.
    std::string fireEffect;
    std::string smokeEffect;
    std::string iceEffect;
    std::string windEffect;
    std::string thunderEffect;
    std::string plasmaEffect;
    std::string shield;

    AmmunitionType Type() const { return type; }
    void SetType(AmmunitionType value) { type = value; }
    int32_t numTarget() const { return 1; }
    float MinTargetRange() const { return 0; }
    float MaxTargetRange() const { return 10; }
    /// The element's strength and radius at the equipped item's grade, cut to whole numbers
    /// (0 without a row).
    BigInteger statEffect() const;
    BigInteger aoe() const;
    /// The element's splash factor (0 without a row).
    float mulitply() const;

    /// Fires a burst at `position`.
    void OnBurst(engine::Vector3 position);
    /// The projectile's end: without a splash record nothing happens; otherwise the projectile
    /// splashes, the camera shakes and `action` runs.
    void EndShoot(engine::Node* bullet, const std::function<void()>& action);
    /// Attaches the element's effect a frame after the splash.
    engine::Routine BurstEffect(std::vector<engine::Ref<EntityController>> caught);

private:
    const BurstData* Row() const;
    const BurstStat* StatRow() const;
};

}  // namespace Drovik
