#pragma once
#include "battle/BaseBulletController.h"
#include "battle/MoveController.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

/// The straight bullet: each physics step a short ray cast ahead strikes what it meets (the
/// bullet then plays its impact effect and is recycled at once), then the mover carries it on.
/// It may go once it has ended or has left the battle camera's view.
class BulletController : public BaseBulletController {
public:
    using BaseBulletController::Shoot;

    engine::Ref<MoveController> moveController;
    /// Played where the bullet strikes.
    engine::Ref<engine::ParticleSystem> impactEffect;
    bool isEndShoot = false;

    bool IsAutoDestroy() const override;
    bool IsEndShoot() override { return isEndShoot; }
    /// The T mover of the object, added when missing, cached.
    template <class T>
    T* GetMoveController() {
        if (auto* cached = dynamic_cast<T*>(moveController.get())) return cached;
        T* mover = node()->GetOrAddComponent<T>();
        moveController = mover;
        return mover;
    }

    void OnPoolReset() override;

protected:
    void BulletUpdate() override;
    /// The mover this kind flies with.
    virtual MoveController* Mover() { return GetMoveController<MoveController>(); }
    /// The factor a strike on `hit` multiplies the physic amount by.
    virtual int32_t DamageMultiply(const engine::RaycastHit2D& /*hit*/) const { return 1; }
    /// The mover carries the bullet along `direction` and the bullet turns along its heading.
    void Fly();
    /// The impact: ended, effect played where the bullet is, recycled.
    void Impact();
};
