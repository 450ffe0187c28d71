/*
 * Steps an object along a given direction and restores its starting speed and stop flag on reuse.
 */
#include "battle/MoveController.h"

#include "battle/ISpeedUpTemp.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void MoveController::Awake() {
    m_templateSpeed = speed;
    m_templateStop = isStop;
}

void MoveController::OnPoolReset() {
    speed = m_templateSpeed;
    isStop = m_templateStop;
    direction = {};
}

void MoveController::Move(engine::Vector3 value) {
    direction = value;
    if (isStop) return;
    float speedNow = speed;
    // The effect is asked on each step, so `speed` itself stays unchanged and applies again once
    // the effect is gone.
    if (auto* temp = GetComponent<ISpeedUpTemp>()) speedNow = temp->SpeedDecrease(speed);
    Step(value, speedNow);
}

void MoveController::Step(engine::Vector3 delta, float speedNow) {
    // At speed 5, a fixed step of 0.02 and time scale 1, a unit direction moves 0.1 units.
    const float length = speedNow * engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    transform().SetPosition(transform().position() + delta * length);
}
