#pragma once
#include "battle/MoveController.h"

/// A mover that turns its object toward the direction, a turn at a time, and flies along its
/// own up axis. It ignores the stop flag, slowing effects and the time scale.
class FullArcMoveController : public MoveController {
public:
    /// The turn's progress, 0..1; it starts over once complete.
    float lerp = 0;
    /// Seconds for one turn; 0 or less: the fixed step drives the turn.
    float lerpTime = 0;

    void Move(engine::Vector3 direction) override;

    void OnPoolReset() override;
};
