#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/KnockBackEffectInfo.h"
#include "engine/Ref.h"

class MoveController;

/// Holds its object's mover and pushes the object along the world x axis while it exists.
class KnockBackEffect : public BaseEffectActive<KnockBackEffectInfo> {
public:
    engine::Ref<MoveController> mover;

    void ActiveEffect() override;

protected:
    void Update() override;
    void OnDestroy() override;
};
