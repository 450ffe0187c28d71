#pragma once
#include "battle/ISoundEffect.h"
#include "core/_BaseBehaviour.h"

/// A shooter's shot sound; the plain one is silent.
class CharacterSoundController : public Drovik::_BaseBehaviour, public ISoundEffect {
public:
    void ShootSound() override {}
};
