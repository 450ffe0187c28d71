/*
 * Replaces one bullet by a fan of child bullets on the first fixed step of a shot. isEndShoot both
 * blocks a second split and reports the bullet as ended, and OnPoolReset clears it for the next
 * shot.
 */
#include "battle/SplitBulletController.h"

#include <memory>

#include "battle/BulletInfo.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

int32_t SplitBulletController::Offset(int32_t index) {
    if (index <= 0) return 0;
    // Index 3 gives step 2 and, being odd, +2, which is +48 degrees; index 4 also gives step 2 but
    // turns to -48.
    const int32_t step = (index + 1) / 2;
    return index % 2 == 1 ? step : -step;
}

void SplitBulletController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
}

void SplitBulletController::FixedUpdate() {
    // Splitting first means the base step already finds isEndShoot set.
    if (!isAutoDestroy && !isEndShoot) Split();
    BaseBulletController::FixedUpdate();
}

void SplitBulletController::Split() {
    // Set before the loop, so a template without a bullet is reported once per shot instead of on
    // every step.
    isEndShoot = true;
    engine::Transform* aim = target ? &target->transform() : nullptr;
    for (int32_t j = 0; j < numberTarget; ++j) {
        engine::Node* instance = Drovik::TemplateHelper::Clone(bulletPrefab);
        auto* child = instance ? instance->GetComponent<BaseBulletController>() : nullptr;
        if (!child) {
            engine::Log::Error(name() + ": the split template has no bullet");
            if (instance) Drovik::TemplateHelper::Destroy(instance);
            return;
        }
        instance->transform().SetPosition(transform().position());
        instance->transform().SetRotation(
            engine::Quaternion::AngleAxis(static_cast<float>(Offset(j)) * SPREAD_DEGREES, engine::Vector3::forward()));
        auto record = std::make_shared<BulletInfo>();
        record->aoe = aoe();
        child->SetBulletInfo(record);
        instance->SetTag(node()->tag());
        // Only the physic amount goes on: no crit values, owner or hooks of the parent's attack.
        auto split = std::make_shared<RealDamge>();
        if (damage) split->physicDamage = damage->physicDamage;
        child->SetDamage(split);
        child->Shoot(aim);
    }
}
