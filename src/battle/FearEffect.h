#pragma once
#include <any>

#include "battle/IEffectBattle.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class FearCharacter;

/// Makes its character flee along the world x axis while it exists.
class FearEffect : public Drovik::_BaseBehaviour, public IEffectBattle {
public:
    /// Kept as given; fear needs no numbers.
    std::any info;
    engine::Ref<FearCharacter> fearCharacter;

    void SetInfo(const std::any& data) override { info = data; }
    void ActiveEffect() override;

protected:
    void OnDestroy() override;
};
