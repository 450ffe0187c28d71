/*
 * Closes a fraction of the gap to the parent each frame, after turning toward identity. At a frame
 * of 0.02 and the default values, the turn covers 5 × 0.02 = 10 percent and the move 2 × 0.02 = 4
 * percent.
 */
#include "battle/SubCharacterMoveController.h"

#include "engine/Node.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"

void SubCharacterMoveController::Update() {
    engine::Node* parent = node()->parent();
    if (!parent) return;
    defaultPos = parent->transform().position();
    engine::Transform& own = transform();
    const engine::Vector3 position = own.position();
    if (position == defaultPos) return;
    const float dt = engine::Time::deltaTime();
    own.SetRotation(engine::Quaternion::Slerp(own.rotation(), engine::Quaternion::identity(), dt * smooth));
    // In the object's own axes, as the original follow did.
    const engine::Vector3 step = (defaultPos - position) * (speed * dt);
    own.SetPosition(position + own.rotation() * step);
}
