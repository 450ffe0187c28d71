/*
 * Replaces the whole target list on each search and attacks it as a group, without clearing it
 * afterwards.
 */
#include "battle/NPCFightMutilTargetController.h"

#include "battle/EntityController.h"
#include "engine/Log.h"

void NPCFightMutilTargetController::GetTarget(const std::vector<EntityController*>& entities) {
    engine::Log::Info(std::to_string(entities.size()));
    targets.clear();
    for (EntityController* entity : entities)
        if (entity && entity->node()) targets.emplace_back(entity->node());
    Request(CharacterState::Attack);
}

// Integer division picks the middle: index 1 of three targets, index 2 of four. An empty list or a
// destroyed middle target gives a zero direction.
void NPCFightMutilTargetController::SetState(CharacterState /*state*/) { StartAttack(DirectionTo(targets.size() / 2)); }

void NPCFightMutilTargetController::Attack() {
    if (IFighter* owner = Fighter()) owner->Attack(TargetTransforms());
}
