#pragma once
#include <cstdint>
#include <vector>

#include "battle/IGetTargetRange.h"

class EntityController;

/// Fed every frame with up to `numTarget` allowed entities (-1: every one in range). The list
/// is the search's own; keep `engine::Ref`s, not the pointers, past the frame.
class IGetTargetsAuto : public virtual IGetTargetRange {
public:
    virtual int32_t numTarget() = 0;
    virtual void GetTarget(const std::vector<EntityController*>& entities) = 0;
};
