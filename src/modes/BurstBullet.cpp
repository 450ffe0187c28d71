/*
 * Acts as a stationary timer: SetData supplies the delay, BulletUpdate runs it down and raises the
 * flag that IsEndShoot reports, and OnPoolReset restores the defaults for the next use.
 */
#include "modes/BurstBullet.h"

#include "battle/TextAnim.h"
#include "battle/effects/VFXController.h"
#include "core/NumberHelper.h"
#include "core/TemplateHelper.h"
#include "engine/Time.h"

namespace Drovik {

void BurstBullet::SetData(AmmunitionType burstType, const std::string& visual, float burstDelay,
                          engine::Vector3 position) {
    if (!visual.empty())
        if (engine::Node* clone = TemplateHelper::Clone(visual)) {
            clone->transform().SetPosition(position);
            effect = engine::Ref<engine::Node>(clone);
        }
    delay = burstDelay;
    type = burstType;
}

void BurstBullet::BulletUpdate() {
    delay -= engine::Time::deltaTime();
    // Strictly below zero, so a delay of 0 ends on the first update in which time has passed, and
    // not while time stands still.
    if (delay < 0) isEndShoot = true;
}

void BurstBullet::PlayTextEffect(const BigInteger& damage, engine::Vector3 pos) {
    VFXController* effects = VFXController::Instance();
    TextAnim* number = effects ? effects->PlayDamgeEffect(pos, NumberHelper::ToStringValue(damage)) : nullptr;
    if (number) number->SetColor(type);
}

void BurstBullet::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
    // Lets go of the visual without destroying it, so the clone can outlast the projectile.
    effect = {};
    type = AmmunitionType::None;
    delay = 1;
}

}  // namespace Drovik
