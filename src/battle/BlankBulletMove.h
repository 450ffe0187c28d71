#pragma once
#include "engine/Component.h"
#include "engine/IPoolReset.h"
#include "engine/Vector3.h"

/// A streak of the bullet-rain skill, a visual only: it shoots upward, bending toward a point
/// above the screen, and leaves play a second after its first frame.
class BlankBulletMove : public engine::Component, public engine::IPoolReset {
public:
    static constexpr float SPEED = 20;
    static constexpr float TURN_RATE = 5;
    static constexpr float LIFE_SECONDS = 1;

    /// Toward a random whole x from −4 to 3 at height 10, from where it started.
    engine::Vector3 direction;

    void OnPoolReset() override;

protected:
    void Update() override;

private:
    bool m_started = false;
    float m_age = 0;
};
