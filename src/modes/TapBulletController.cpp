/*
 * Drives a pooled homing bullet. Each update deals damage first, then checks that the target is
 * still there, and only then steers and moves. A hit and a lost target both pass through End,
 * which leaves the trail behind and recycles the bullet; OnPoolReset clears the flags and builds a
 * new trail.
 */
#include "modes/TapBulletController.h"

#include "engine/Ease.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TweenManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "modes/TapBulletMoveStraightController.h"

bool TapBulletController::IsAutoDestroy() const {
    return isAutoDestroy || isEndShoot || !IsOnScreen(SCREEN_MIN, SCREEN_MAX, SCREEN_MIN, SCREEN_MAX);
}

void TapBulletController::Shoot(engine::Transform* aim) {
    BaseBulletController::Shoot(aim);
    // Remembers that a target was given, so an empty target later means it was lost and not that
    // there never was one.
    m_homing = aim != nullptr;
}

void TapBulletController::Start() {
    if (!trailEffect) MakeTrail();
}

void TapBulletController::OnPoolReset() {
    BaseBulletController::OnPoolReset();
    isEndShoot = false;
    m_homing = false;
    if (!trailEffect) MakeTrail();
}

void TapBulletController::BulletUpdate() {
    DealDamage(Probe(), [this] { Impact(); }, 1);
    // Impact may just have recycled the bullet; without this check it would go on homing and
    // moving after its end.
    if (!isActiveAndEnabled()) return;
    if (HasLostTarget()) {
        End(nullptr);
        return;
    }
    HomeIn();
    TapBulletMoveStraightController* mover = m_mover.get();
    if (!mover) {
        mover = node()->GetOrAddComponent<TapBulletMoveStraightController>();
        m_mover = mover;
    }
    mover->Move(direction);
}

bool TapBulletController::HasLostTarget() const {
    if (!m_homing) return false;
    const engine::Node* aim = target.get();
    return !aim || !aim->activeInHierarchy();
}

void TapBulletController::Impact() { End(impactEffect.get()); }

void TapBulletController::End(const engine::ParticleSystem* effect) {
    isEndShoot = true;
    DetachTrail();
    RecycleOnImpact(effect);
}

void TapBulletController::DetachTrail() {
    engine::Node* trail = trailEffect.get();
    if (!trail) return;
    trailEffect.reset();
    // Unparented with its world position kept, and before the bullet is recycled, so the trail
    // does not vanish along with it.
    trail->transform().SetParent(static_cast<engine::Node*>(nullptr), true);
    engine::TweenManager& tweens = world().tweens();
    for (auto* particles : trail->GetComponentsInChildren<engine::ParticleSystem>(false)) particles->Stop(false);
    for (auto* sprite : trail->GetComponentsInChildren<engine::SpriteRenderer>(false))
        tweens.Fade(sprite, 0, TRAIL_FADE_SECONDS).SetEase(engine::Ease::Linear);
    engine::Ref<engine::Node> left(trail);
    // Captures a Ref and not the raw pointer, because the trail may be destroyed by something else
    // before the delay is over.
    tweens.DelayedCall(TRAIL_FADE_SECONDS, [left] {
        if (engine::Node* gone = left.get()) gone->world().Destroy(gone);
    });
}

void TapBulletController::MakeTrail() {
    if (trailPrefab.empty() || !world().templates().Has(trailPrefab)) return;
    trailEffect = world().templates().Instantiate(trailPrefab, node());
}
