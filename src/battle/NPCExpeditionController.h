#pragma once
#include "battle/NPCCharaterController.h"

/// The NPC mover of the expeditions' ships; it behaves as the plain one.
class NPCExpeditionController : public NPCCharaterController {};
