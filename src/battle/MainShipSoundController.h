#pragma once
#include "battle/CharacterSoundController.h"
#include "core/EventController.h"
#include "core/EventName.h"

/// The main ship's gun sound, played by the effects service.
class MainShipSoundController : public CharacterSoundController {
public:
    void ShootSound() override { Drovik::EventController::RaiseEvent(Drovik::EventName::SOUND_GUN_MAINSHIP); }
};
