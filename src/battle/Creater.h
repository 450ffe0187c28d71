#pragma once
#include "battle/CreateController.h"
#include "core/DesignPattern/SceneSingleton.h"

/// The scene's one `CreateController`.
class Creater : public Drovik::Base::DesignPattern::SceneSingleton<CreateController> {};
