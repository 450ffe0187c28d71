#pragma once
#include "battle/ITextDamageEffect.h"
#include "core/_BaseBehaviour.h"
#include "modes/AmmunitionType.h"

/// Shows a hit's damage number in its element's colour (a burn in fire colour, a chill in ice).
class TextEffect : public Drovik::_BaseBehaviour, public ITextDamageEffect {
public:
    Drovik::AmmunitionType type = Drovik::AmmunitionType::None;

    void SetType(Drovik::AmmunitionType value) { type = value; }
    /// `None` keeps the template's own colour.
    void PlayTextEffect(const Drovik::BigInteger& damage, engine::Vector3 pos) override;
};
