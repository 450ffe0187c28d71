#pragma once
#include "battle/ICheckFight.h"
#include "battle/NPCFighterController.h"

/// The fighter behaviour of the main ship: it fights only while both it and its target are on
/// screen (through the main camera).
class MainShipFighterController : public NPCFighterController, public ICheckFight {
public:
    bool checkFight(IFighter* fighter, EntityController* entity) override;
};
