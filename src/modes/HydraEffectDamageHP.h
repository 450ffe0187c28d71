#pragma once
#include <vector>

#include "battle/IEffectDamage.h"
#include "battle/IFollowHP.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Drovik {

class HydraController;

/// Caps every hit on the hydra at a third of its hit points, and takes a head off at each
/// third it loses.
class HydraEffectDamageHP : public _BaseBehaviour, public IEffectDamage, public IFollowHP {
public:
    engine::Ref<HydraController> hydra;
    /// One per head; played with the heads left after a loss.
    std::vector<engine::Ref<engine::ParticleSystem>> headDeadVfx;

    /// 0 for a hit within the cap (max + 3) / 3, else what takes it back down to the cap. The
    /// hit is measured as it arrives, before armour and critical parts.
    BigInteger EffectDamage(const RealDamge& damage) override;
    void OnFollowHP(const BigInteger& currentHP, const BigInteger& HP) override;

private:
    static BigInteger Third(const BigInteger& HP) { return (HP + 3) / 3; }
};

}  // namespace Drovik
