#pragma once
#include "battle/IOnDie.h"
#include "core/_BaseBehaviour.h"

namespace Drovik {

/// On a siege part that can be sunk: its death starts the siege again from level 1, on the
/// next frame.
class BaseSiegeDieController : public _BaseBehaviour, public IOnDie {
public:
    void OnDie() override;
};

}  // namespace Drovik
