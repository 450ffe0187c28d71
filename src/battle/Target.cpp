/*
 * Turns search results into plain entity pointers, keeping their order and dropping entities that
 * are gone; both methods share one loop, and AppendEntities leaves existing entries in place.
 */
#include "battle/Target.h"

#include "battle/EntityController.h"

Target::Target(float distance_, EntityController* entity_) : distance(distance_), entity(entity_) {}

std::vector<EntityController*> Target::GetEntities(const std::vector<Target>& targets) {
    std::vector<EntityController*> out;
    out.reserve(targets.size());
    AppendEntities(targets, out);
    return out;
}

void Target::AppendEntities(const std::vector<Target>& targets, std::vector<EntityController*>& out) {
    for (const Target& t : targets)
        if (EntityController* e = t.entity.get()) out.push_back(e);
}
