#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/FightEffectInfo.h"

class IFighter;

/// Changes its fighter's timing, ranges, target count and damage while it exists, and takes
/// back exactly that change when it ends. The record keeps its battle effects, splash and
/// sounds.
class FightEffect : public BaseEffectActive<FightEffectInfo> {
public:
    IFighter* fight = nullptr;
    FightInfo prevfightInfo;

    void ActiveEffect() override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Component> m_Fighter;
};
