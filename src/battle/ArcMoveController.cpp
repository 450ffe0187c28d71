/*
 * Bends a straight move into an arc by lowering a vertical factor each step.
 */
#include "battle/ArcMoveController.h"

void ArcMoveController::Awake() {
    MoveController::Awake();
    m_templateHeight = height;
}

void ArcMoveController::OnPoolReset() {
    MoveController::OnPoolReset();
    height = m_templateHeight;
    speedY = 0;
    directionY = {};
}

void ArcMoveController::Move(engine::Vector3 value) {
    // Lowered before use: height 2 and a factor of 5 move by 3, 1, then -1.
    speedY -= height;
    directionY = engine::Vector3::up() * speedY;
    MoveController::Move(value + directionY);
}
