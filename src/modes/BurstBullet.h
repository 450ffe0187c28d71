#pragma once
#include <string>

#include "battle/BaseBulletController.h"
#include "battle/ITextDamageEffect.h"
#include "engine/Ref.h"
#include "modes/AmmunitionType.h"

namespace Drovik {

/// The burst's projectile: stands where the burst was fired for its delay, then ends; the splash
/// added at its end shows its hits in the element's colour.
class BurstBullet : public BaseBulletController, public ITextDamageEffect {
public:
    bool isEndShoot = false;
    /// The burst visual's clone.
    engine::Ref<engine::Node> effect;
    AmmunitionType type = AmmunitionType::None;
    float delay = 1;

    /// Clones the visual at `position` (no parent) and keeps the element and the delay.
    void SetData(AmmunitionType burstType, const std::string& visual, float burstDelay, engine::Vector3 position);
    void PlayTextEffect(const BigInteger& damage, engine::Vector3 pos) override;
    bool IsEndShoot() override { return isEndShoot; }
    void OnPoolReset() override;

protected:
    void BulletUpdate() override;
};

}  // namespace Drovik
