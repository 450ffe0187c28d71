#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/BaseBulletInfo.h"
#include "battle/DamageObject.h"
#include "core/IAutoDestroy.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RaycastHit2D.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class ParticleSystem;
class Transform;
}

/// What every bullet shares: its record, its aim, its end callback and the per-physics-step
/// loop. A bullet flies until it reports its end, then runs its end callback once and waits,
/// flagged for `AutoDestroy`, to be recycled. A pooled bullet comes back in its template's
/// state: no aim, no end, no callback, no carried attack, the template's record and visual.
class BaseBulletController : public DamageObject, public Drovik::IAutoDestroy {
public:
    using EndShootCallback = std::function<void(engine::Node* bullet)>;

    /// Length of the probe, the short ray cast ahead along the bullet's up axis, world units.
    static constexpr float PROBE_LENGTH = 0.1f;

    /// Set once the bullet has ended.
    bool isAutoDestroy = false;
    engine::Vector3 direction;
    engine::Vector3 targetPos;
    engine::Ref<engine::Node> target;
    std::shared_ptr<BaseBulletInfo> bulletInfo;
    /// The bullet's visual, activated while it flies.
    engine::Ref<engine::Node> objectBullet;

    // --- record and callbacks ---
    bool IsAutoDestroy() const override { return isAutoDestroy; }
    /// The record's recycling delay (0 without a record).
    float TimeCountDestroy() const override { return bulletInfo ? bulletInfo->timeDestroy : 0; }
    float aoe() const { return bulletInfo ? bulletInfo->aoe : 0; }
    virtual void SetBulletInfo(std::shared_ptr<BaseBulletInfo> value) { bulletInfo = std::move(value); }
    /// The record as T; a record of another kind is logged and answers none, as does no record.
    template <class T>
    std::shared_ptr<T> GetBulletInfo() const {
        if (!bulletInfo) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(bulletInfo);
        if (!typed) engine::Log::Error(name() + ": invalid cast of the bullet record");
        return typed;
    }
    /// Runs once, with the bullet, when it ends (not when an impact recycles it).
    void SetEndShoot(EndShootCallback callback) { m_EndShoot = std::move(callback); }

    // --- aiming ---
    /// At a target: remembered, its position aimed at, the direction toward it.
    virtual void Shoot(engine::Transform* aim);
    /// Along a direction (also remembered as the aimed position).
    virtual void Shoot(engine::Vector3 dir);
    /// At a position.
    virtual void ShootTarget(engine::Vector3 position);
    /// Along a direction, the bullet turning part of the way (2 × the frame time) toward it
    /// turned by `angle` degrees about the screen normal.
    virtual void Shoot(engine::Vector3 dir, float angle);

    /// The layers the bullet's ray casts see: "Player" for a bullet tagged "Enemy", else "Enemy".
    int32_t bulletLayerCast() const;
    /// Replaces the visual with a clone of the template "Bullet/" + path; a missing template
    /// logs path + " is null" and answers none.
    engine::Node* CreateObjectBullet(const std::string& path);

    void OnPoolReset() override;

protected:
    void Awake() override;
    /// The loop: one flight step, or the end once it is reported.
    void FixedUpdate() override;
    virtual void BulletUpdate() = 0;
    virtual bool IsEndShoot() = 0;
    /// Plays a copy of `effect` where the bullet is, so the pooled bullet keeps its own.
    void PlayImpactEffect(const engine::ParticleSystem* effect);
    /// The end of a bullet that strikes: `effect` plays where it is and it goes back to its
    /// pool at once, so the loop leaves it and no end callback runs.
    void RecycleOnImpact(const engine::ParticleSystem* effect);
    /// The first thing the probe meets on the other side's layer, or an empty hit.
    engine::RaycastHit2D Probe() const;
    /// Homing: `direction` becomes the unnormalised vector to the target (none: unchanged), so
    /// a mover's steps shrink as the bullet closes in.
    void HomeIn();
    /// Whether the bullet, seen through the battle camera, lies within the viewport ranges
    /// (ends included) and in front of the camera.
    bool IsOnScreen(float xMin, float xMax, float yMin, float yMax) const;

private:
    EndShootCallback m_EndShoot;
    // What the template gave, for a pooled bullet to come back to.
    std::shared_ptr<BaseBulletInfo> m_templateInfo;
    engine::Ref<engine::Node> m_templateVisual;
};
