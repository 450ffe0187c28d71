#pragma once
#include "engine/Component.h"
#include "engine/IPoolReset.h"
#include "engine/Vector3.h"

/// Moves its object one physics step along a direction: speed × the fixed step × the time
/// scale, the direction's length scaling the step. A pooled one comes back with its template's
/// speed and stop flag and no direction.
class MoveController : public engine::Component, public engine::IPoolReset {
public:
    /// World units a second.
    float speed = 0;
    bool isStop = false;
    /// The last direction given, stopped or not.
    engine::Vector3 direction;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetStop(bool value) { isStop = value; }
    engine::Vector3 Direction() const { return direction; }
    /// Call once per physics step. A slowing or hastening effect on the object replaces the speed.
    virtual void Move(engine::Vector3 direction);

    void OnPoolReset() override;

protected:
    /// Notes the values the template gave, which a pooled instance returns to.
    void Awake() override;
    /// The step along `delta` (unnormalised) at `speedNow`.
    void Step(engine::Vector3 delta, float speedNow);

private:
    float m_templateSpeed = 0;
    bool m_templateStop = false;
};
