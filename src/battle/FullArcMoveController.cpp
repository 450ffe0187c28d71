/*
 * Each Move call turns the object part of the way toward the direction and then advances it along
 * its new up axis, so the path bends instead of snapping to the heading.
 */
#include "battle/FullArcMoveController.h"

#include <algorithm>

#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void FullArcMoveController::OnPoolReset() {
    MoveController::OnPoolReset();
    lerp = 0;
}

void FullArcMoveController::Move(engine::Vector3 value) {
    direction = value;
    // With lerpTime 0.5 each call adds 1 / 30, so progress reaches 1 after about 30 calls, and a
    // later call starts it again from 0.
    if (lerp < 1) lerp += lerpTime > 0 ? 1 / (lerpTime * 60) : engine::Time::fixedDeltaTime();
    else lerp = 0;
    engine::Transform& t = transform();
    const engine::Quaternion goal = engine::Quaternion::LookRotation(engine::Vector3::forward(), value.normalized());
    // Progress can step past 1, so it is capped here. The blend starts from the current rotation,
    // not from where the turn began.
    t.SetRotation(engine::Quaternion::Slerp(t.rotation(), goal, std::min(lerp, 1.0f)));
    t.SetPosition(t.position() + t.up() * (engine::Time::fixedDeltaTime() * speed));
}
