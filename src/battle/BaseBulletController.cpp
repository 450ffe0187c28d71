/*
 * Drives a bullet from its shot to its end and back to its pool. A Shoot overload sets the aim,
 * then FixedUpdate calls the subclass's BulletUpdate each physics step until IsEndShoot reports
 * true, and the end callback runs. A bullet that strikes leaves through RecycleOnImpact instead.
 * OnPoolReset clears what one flight left behind, so it must cover any state a later flight could
 * see.
 */
#include "battle/BaseBulletController.h"

#include "battle/ScreenCheck.h"
#include "core/Tags.h"
#include "core/TemplateHelper.h"
#include "engine/Layers.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics2D.h"
#include "engine/Quaternion.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

void BaseBulletController::Awake() {
    // Kept here, before a shooter can swap the record or the visual, because OnPoolReset restores
    // both from these copies.
    m_templateInfo = bulletInfo;
    m_templateVisual = objectBullet;
}

void BaseBulletController::OnPoolReset() {
    DamageObject::OnPoolReset();
    isAutoDestroy = false;
    direction = {};
    targetPos = {};
    target.reset();
    // Dropping the callback also frees what it captured, and keeps the next flight from calling an
    // earlier shooter's code.
    m_EndShoot = {};
    bulletInfo = m_templateInfo;
    // Only a visual that differs from the template's is destroyed. The template's own must survive
    // for the next flight.
    if (!(objectBullet == m_templateVisual)) {
        if (engine::Node* made = objectBullet.get()) world().Destroy(made);
        objectBullet = m_templateVisual;
    }
}

void BaseBulletController::FixedUpdate() {
    if (isAutoDestroy) return;
    if (!IsEndShoot()) {
        BulletUpdate();
        if (!isActiveAndEnabled()) return;  // recycled by its impact
        // Comes after the step, so a hidden visual first shows where the bullet has moved to.
        if (engine::Node* visual = objectBullet.get(); visual && !visual->activeSelf()) visual->SetActive(true);
        return;
    }
    // Set before the callback, so the bullet already counts as ended while the callback runs, and
    // later steps return at the top.
    isAutoDestroy = true;
    if (m_EndShoot) m_EndShoot(node());
}

void BaseBulletController::Shoot(engine::Transform* aim) {
    if (!aim) return;
    target = aim->node();
    targetPos = aim->position();
    // Fixed at the moment of the shot. A target that moves afterwards is followed only if the
    // subclass calls HomeIn.
    direction = (targetPos - transform().position()).normalized();
}

void BaseBulletController::Shoot(engine::Vector3 dir) {
    // Here `targetPos` holds a direction, not a place in the world, so a subclass must not steer
    // toward it after this overload.
    targetPos = dir;
    direction = dir.normalized();
}

void BaseBulletController::ShootTarget(engine::Vector3 position) {
    targetPos = position;
    direction = (position - transform().position()).normalized();
}

void BaseBulletController::Shoot(engine::Vector3 dir, float angle) {
    direction = dir.normalized();
    const engine::Vector3 turned = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()) * dir;
    const engine::Quaternion goal = engine::Quaternion::LookRotation(engine::Vector3::forward(), turned);
    // Each call covers a share of the remaining turn: a frame of 0.02 seconds gives 0.04, or 4
    // percent. It has to be called repeatedly to come round. `direction` keeps the unturned
    // course, and `targetPos` is left as it was.
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), goal, 2 * engine::Time::deltaTime()));
}

int32_t BaseBulletController::bulletLayerCast() const {
    // The layer table is fixed: look the names up once.
    static const int32_t s_playerSide = engine::Layers::GetMask("Player");
    static const int32_t s_enemySide = engine::Layers::GetMask("Enemy");
    // Any tag other than Enemy counts as the player's side, an untagged bullet included.
    return node()->CompareTag(Drovik::Tags::Enemy) ? s_playerSide : s_enemySide;
}

engine::Node* BaseBulletController::CreateObjectBullet(const std::string& path) {
    if (engine::Node* previous = objectBullet.get()) world().Destroy(previous);
    // The old visual goes before the lookup, so a missing template leaves the bullet without one.
    objectBullet.reset();
    const std::string name = "Bullet/" + path;
    if (!world().templates().Has(name)) {
        engine::Log::Error(path + " is null");
        return nullptr;
    }
    engine::Node* visual = world().templates().Instantiate(name, node());
    objectBullet = visual;
    return visual;
}

// The effect plays as a stand-in of its own at the bullet's place: detaching the template's
// child would leave the pooled bullet without it, and its next impact at this one's place.
void BaseBulletController::PlayImpactEffect(const engine::ParticleSystem* effect) {
    if (!effect) return;
    engine::Node* standIn = world().CreateNode(effect->name());
    standIn->transform().SetPosition(transform().position());
    auto* played = standIn->AddComponent<engine::ParticleSystem>();
    played->duration = effect->duration;
    played->loop = false;
    played->useUnscaledTime = effect->useUnscaledTime;
    played->simulationSpeed = effect->simulationSpeed;
    played->startSize = effect->startSize;
    played->startColor = effect->startColor;
    played->sprite = effect->sprite;
    played->sortingOrder = effect->sortingOrder;
    played->stopAction = engine::ParticleSystem::StopAction::Destroy;
    played->Play();
}

void BaseBulletController::RecycleOnImpact(const engine::ParticleSystem* effect) {
    // The effect must come first, because it reads the bullet's position before the node goes back
    // to the pool.
    PlayImpactEffect(effect);
    Drovik::TemplateHelper::Destroy(node());
}

engine::RaycastHit2D BaseBulletController::Probe() const {
    const engine::Transform& self = transform();
    return engine::Physics2D::Raycast(self.position(), self.up(), PROBE_LENGTH, bulletLayerCast());
}

bool BaseBulletController::IsOnScreen(float xMin, float xMax, float yMin, float yMax) const {
    return ScreenCheck::IsOnScreen(ScreenCheck::BattleCamera(), transform().position(), xMin, xMax, yMin, yMax);
}

void BaseBulletController::HomeIn() {
    if (engine::Node* aim = target.get()) direction = aim->transform().position() - transform().position();
}
