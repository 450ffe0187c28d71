#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/MotionLessEffectInfo.h"
#include "engine/Ref.h"

class MotionLessCharacter;

/// Freezes its character while it exists; when it ends the freeze handler goes, which returns
/// the character to Idle.
class MotionLessEffect : public BaseEffectActive<MotionLessEffectInfo> {
public:
    engine::Ref<MotionLessCharacter> motionLessCharacter;

    void ActiveEffect() override;

protected:
    void OnDestroy() override;
};
