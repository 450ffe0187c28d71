#pragma once
#include "engine/Vector3.h"

/// Called every physics step while its character moves, after the move.
class IOnCharacterMove {
public:
    virtual ~IOnCharacterMove() = default;
    virtual void OnMove(engine::Vector3 direction) = 0;
};
