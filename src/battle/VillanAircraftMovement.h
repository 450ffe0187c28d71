#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

class ShootController;

/// The flight of a drone the main ship launches: hidden at its home point until given a
/// target, then it chases the target with its gun on, and flies home when the target is gone.
class VillanAircraftMovement : public Drovik::_BaseBehaviour {
public:
    /// Within this distance of home, with no target, the drone hides.
    static constexpr float HOME_RADIUS = 1;

    /// What it chases; none at home. The template's value is the home point.
    engine::Ref<engine::Node> target;
    /// Forward speed, world units a second.
    float radius = 0;
    /// Turning factor while chasing.
    float speed = 0;
    engine::Vector3 m_defaultPos;
    engine::Vector3 m_defaultScale{1, 1, 1};
    /// The home point.
    engine::Ref<engine::Node> m_cacheTarget;
    /// Kept from the template; nothing reads it.
    bool isLock = false;
    engine::Ref<ShootController> shootController;
    /// The turning factor on the way home: 0 when a target is set, growing to 1 over a second.
    float returnTime = 0;

    void SetTarget(engine::Transform* aim) {
        target = aim ? engine::Ref<engine::Node>(aim->node()) : engine::Ref<engine::Node>();
        returnTime = 0;
    }

protected:
    void Start() override;
    void Update() override;

private:
    /// The target while it is in play; a recycled one waits in its pool and counts as gone.
    engine::Node* LiveTarget();
    engine::Vector3 HomePoint() const;
};
