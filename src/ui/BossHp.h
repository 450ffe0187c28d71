#pragma once
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// The HUD's boss bar: the value the boss's hit-point bar writes. It draws nothing itself.
class BossHp : public _BaseBehaviour {
public:
    /// The boss's hit points over their maximum, 0 to 1.
    float value = 0;
};

}  // namespace Drovik
