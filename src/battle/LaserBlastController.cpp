/*
 * Aims once when shot, then lets the frame update drive everything from elapsed time: beam width,
 * collider width and turn. Line and collider share one computed width, so the visible beam and its
 * hit area grow and shrink together.
 */
#include "battle/LaserBlastController.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

void LaserBlastController::Shoot(engine::Transform* aim) {
    BaseBulletController::Shoot(aim);
    if (!aim) return;
    isShoot = true;
    if (engine::ParticleSystem* effect = particle.get()) effect->Play();
    const engine::Vector3 from = transform().position();
    const engine::Vector3 toAim = aim->position() - from;
    // A target at the beam's own position gives no direction, so the rotation stays.
    if (toAim.sqrMagnitude() > 0) transform().SetUp(toAim);
    if (engine::LineRenderer* line = lineRenderer.get()) {
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, from);
        line->SetPosition(1, toAim * REACH);
    }
}

void LaserBlastController::OnPoolReset() {
    BulletCollideController::OnPoolReset();
    // Without this a reused beam would keep its old age and be destroyed on its first update.
    size = 0;
    time = 0;
    sizeOffset = 1;
    isShoot = false;
}

void LaserBlastController::Update() {
    const float dt = engine::Time::deltaTime();
    time += dt;
    if (time >= LIFE_SECONDS) {
        world().Destroy(node());
        return;
    }
    if (time >= NARROW_FROM) sizeOffset = -1;
    size += dt * static_cast<float>(sizeOffset);
    // `size` climbs to 1.5 at 1.5 s and falls back to 0 at 3 s. Capped at 1, the width is
    // therefore full from 1 s to 2 s.
    const float width = std::clamp(std::min(size, maxSize), 0.0f, 1.0f);
    if (engine::LineRenderer* line = lineRenderer.get()) line->startWidth = width;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize({0.5f * width, box->size().y});

    const float angle = dt * TURN_DEGREES_PER_SECOND;
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward());
    transform().SetRotation(turn * transform().rotation());
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetPosition(1, turn * line->GetPosition(1));
}
