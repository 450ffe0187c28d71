#pragma once
#include "battle/VFXController.h"
#include "core/DesignPattern/SceneSingleton.h"

/// The scene's one object effect table.
class VFX : public Drovik::Base::DesignPattern::SceneSingleton<VFXController> {};
