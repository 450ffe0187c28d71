#pragma once
#include "battle/IOnDie.h"
#include "core/_BaseBehaviour.h"

/// The main ship's death: its effect at once, and its object leaves play 2 real seconds later.
class MainShipDieController : public Drovik::_BaseBehaviour, public IOnDie {
public:
    void OnDie() override;
};
