#pragma once
#include "battle/AnimAttackEffectInfo.h"
#include "battle/BaseEffectActive.h"
#include "battle/CharacterFighter.h"
#include "engine/Ref.h"

/// Gives its character another attack animation while it exists.
class AnimAttackEffect : public BaseEffectActive<AnimAttackEffectInfo> {
public:
    engine::Ref<Drovik::Base::Character::CharacterFighter> characterFighter;

    void ActiveEffect() override;

protected:
    void OnDestroy() override;
};
