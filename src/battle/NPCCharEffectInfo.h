#pragma once
#include "battle/NPCCharaterInfo.h"

/// An NPC mover change: a percent of its numbers plus flat numbers.
class NPCCharEffectInfo {
public:
    NPCCharaterInfo percent;
    NPCCharaterInfo effect;
};
