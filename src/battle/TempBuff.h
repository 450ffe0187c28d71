#pragma once
#include "core/_BaseBehaviour.h"

/// A timed advantage a skill attaches to an object.
class TempBuff : public Drovik::_BaseBehaviour {
public:
    /// Seconds left.
    float time = 0;
};
