#pragma once
#include "battle/EntityInfo.h"

/// An entity stat change: a percent of the entity's numbers plus flat numbers.
class EntityEffectInfo {
public:
    /// Percent of the entity's own numbers, field by field.
    EntityInfo percent;
    EntityInfo effect;
};
