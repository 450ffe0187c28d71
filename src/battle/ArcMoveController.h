#pragma once
#include "battle/MoveController.h"

/// A mover that adds a falling vertical part: the vertical factor loses `height` every step.
class ArcMoveController : public MoveController {
public:
    float height = 0;
    /// The last vertical part.
    engine::Vector3 directionY;
    /// The current vertical factor.
    float speedY = 0;

    void SetHeight(float value) { height = value; }
    float SpeedY() const { return speedY; }
    /// The vertical factor becomes height × time.
    void SetSpeedY(float time) { speedY = height * time; }
    /// The stored direction includes the vertical part.
    void Move(engine::Vector3 direction) override;

    void OnPoolReset() override;

protected:
    void Awake() override;

private:
    float m_templateHeight = 0;
};
