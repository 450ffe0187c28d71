#pragma once
#include <vector>

#include "engine/Ref.h"

class EntityController;

/// One result of a multi-target search.
class Target {
public:
    Target(float distance, EntityController* entity);

    float distance = 0;
    engine::Ref<EntityController> entity;

    /// The entities in order, leaving out those no longer alive.
    static std::vector<EntityController*> GetEntities(const std::vector<Target>& targets);
    /// The same, appended to `out`.
    static void AppendEntities(const std::vector<Target>& targets, std::vector<EntityController*>& out);
};
