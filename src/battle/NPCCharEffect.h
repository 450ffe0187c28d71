#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/NPCCharEffectInfo.h"
#include "engine/Ref.h"

class NPCCharaterController;

/// Changes its NPC mover's target range and speed while it exists, and takes back exactly that
/// change when it ends.
class NPCCharEffect : public BaseEffectActive<NPCCharEffectInfo> {
public:
    engine::Ref<NPCCharaterController> charater;
    NPCCharaterInfo prevCharInfo;

    void ActiveEffect() override;

protected:
    void OnDestroy() override;

private:
    bool m_Applied = false;
};
