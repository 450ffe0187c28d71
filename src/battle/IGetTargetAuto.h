#pragma once
#include "battle/IGetTargetRange.h"

class EntityController;

/// Fed every frame with the nearest allowed entity, when there is one.
class IGetTargetAuto : public virtual IGetTargetRange {
public:
    virtual void GetTarget(EntityController* entity) = 0;
};
