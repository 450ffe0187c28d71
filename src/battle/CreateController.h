#pragma once
#include "battle/BattleCreateController.h"

/// The scene's fighter factory, reached through `Creater`.
class CreateController : public BattleCreateController {};
