/*
 * Fixes a goal point from the camera's bounds on enabling, then steers toward it each time targets
 * are handed in.
 */
#include "battle/OrbitMoveController.h"

#include "core/Extension.h"
#include "modes/GamePlayGroup.h"

void OrbitMoveController::OnEnable() {
    Drovik::GamePlayGroup* group = GamePlay();
    const engine::Camera* camera = group ? group->mainCamera.get() : nullptr;
    if (!camera) return;
    const engine::Bounds bounds = Drovik::Extension::OrthographicBounds(camera);
    targetVect = engine::Vector3(bounds.max().x + 1, bounds.max().y - 3, 0);
}

void OrbitMoveController::GetTarget(const std::vector<EntityController*>& entities) {
    if (entities.empty()) {
        Request(CharacterState::Idle);
        return;
    }
    Request(CharacterState::Move);
    // Normalizing first keeps the direction's length at 0.25 however far away the goal is.
    SetDirection((targetVect - transform().position()).normalized() * 0.25f);
}
