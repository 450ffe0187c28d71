#pragma once
#include "battle/CharacterSoundController.h"

/// The merge ships shoot silently: so many guns would drown the rest.
class MergeShipSoundController : public CharacterSoundController {};
