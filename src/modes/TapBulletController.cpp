#include "modes/TapBulletController.h"

#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"
#include "modes/TapBulletMoveStraightController.h"

bool TapBulletController::IsAutoDestroy() const {
    if (isAutoDestroy || isEndShoot) return true;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 view = camera->WorldToViewportPoint(transform().position());
    return view.x < SCREEN_MIN || view.x > SCREEN_MAX || view.y < SCREEN_MIN || view.y > SCREEN_MAX;
}

void TapBulletController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
}

void TapBulletController::BulletUpdate() {
    engine::Transform& self = transform();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(self.position(), self.up(), RAY_LENGTH, bulletLayerCast());
    DealDamage(hit, [this] { Impact(); }, 1);
    if (!isActiveAndEnabled()) return;
    if (engine::Node* aim = target.get()) direction = aim->transform().position() - self.position();
    TapBulletMoveStraightController* mover = m_mover.get();
    if (!mover) {
        mover = node()->GetOrAddComponent<TapBulletMoveStraightController>();
        m_mover = mover;
    }
    mover->Move(direction);
}

void TapBulletController::Impact() {
    isEndShoot = true;
    PlayImpactEffect(impactEffect.get());
    Drovik::TemplateHelper::Destroy(node());
}
