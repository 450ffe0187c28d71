#pragma once
#include "battle/AniamationEffectInfo.h"
#include "battle/BaseEffectActive.h"

class IAnimation;

/// Puts a prefix before its character's animation names while it exists.
class AniamationEffect : public BaseEffectActive<AniamationEffectInfo> {
public:
    IAnimation* animator = nullptr;

    void ActiveEffect() override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Component> m_Animator;
};
