#pragma once
#include "battle/ICheckFight.h"
#include "battle/NPCFighterController.h"

/// The fighter behaviour of the merge ships: it fights only while both it and its target are on
/// screen (through the main camera).
class MergeShipFighterController : public NPCFighterController, public ICheckFight {
public:
    bool checkFight(IFighter* fighter, EntityController* entity) override;
};
