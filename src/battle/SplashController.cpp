/*
 * After the base update, looks up the entities in reach and passes their transforms to Attack, as
 * long as there is a record and an attack is allowed.
 */
#include "battle/SplashController.h"

#include "battle/EntityController.h"

void SplashController::GetTarget(const std::vector<EntityController*>& entities) {
    std::vector<engine::Transform*> targets;
    targets.reserve(entities.size());
    for (EntityController* entity : entities)
        if (entity) targets.push_back(&entity->transform());
    Attack(targets);
}

void SplashController::Update() {
    MeleeController::Update();
    if (!info || !isAllowAttack) return;
    auto found = EntityController::getTargets(this, this);
    if (found && !found->empty()) GetTarget(*found);
}
