#pragma once
#include <string>

#include "battle/BulletController.h"
#include "engine/Node.h"
#include "engine/Ref.h"

/// A bomb that falls onto a marked point and ends there, at or below the aimed height; it
/// strikes nothing itself, the shooter's splash at its end does. A marker shows where it will
/// land while it falls.
class BulletFallController : public BulletController {
public:
    using BulletController::Shoot;

    /// Template of the aim marker.
    std::string aimTrans;
    /// The marker made for this shot; none once the bomb has landed.
    engine::Ref<engine::Node> aim;
    /// Seconds it waits before it falls.
    float delayFall = 0;

    void Shoot(engine::Transform* target) override;
    void ShootTarget(engine::Vector3 position) override;
    /// Ended, or outside the view's width or its height doubled upward (it starts above it).
    bool IsAutoDestroy() const override;
    void OnPoolReset() override;

protected:
    void Awake() override;
    void BulletUpdate() override;
    /// A bomb taken out of play takes its marker with it.
    void OnDisable() override;

private:
    void PlaceAim(engine::Vector3 position);
    void RemoveAim();
    float m_templateDelay = 0;
};
