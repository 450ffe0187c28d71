#include "battle/BulletController.h"

#include "battle/ScreenCheck.h"
#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "modes/GamePlayGroup.h"

namespace {

// The battle camera; the scene's main camera where the battle group has none.
const engine::Camera* BattleCamera() {
    if (Drovik::GamePlayGroup* group = Drovik::_BaseBehaviour::GamePlay())
        if (engine::Camera* camera = group->mainCamera.get()) return camera;
    return engine::Camera::main();
}

}  // namespace

bool BulletController::IsAutoDestroy() const {
    return isAutoDestroy || !ScreenCheck::IsOnScreen(BattleCamera(), transform().position());
}

void BulletController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
}

void BulletController::BulletUpdate() {
    engine::Transform& self = transform();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(self.position(), self.up(), RAY_LENGTH, bulletLayerCast());
    DealDamage(hit, [this] { Impact(); }, 1);
    if (!isActiveAndEnabled()) return;
    MoveController* mover = Mover();
    if (!mover) return;
    mover->Move(direction);
    const engine::Vector3 heading = mover->Direction();
    if (heading.sqrMagnitude() > 0) self.SetUp(heading);
}

void BulletController::Impact() {
    isEndShoot = true;
    PlayImpactEffect(impactEffect.get());
    Drovik::TemplateHelper::Destroy(node());
}

