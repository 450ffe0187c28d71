#pragma once
#include "battle/BaseEffectActive.h"
#include "battle/EntityEffectInfo.h"
#include "engine/Ref.h"

class EntityController;

/// Changes its entity's six arithmetic stats (armour, magic resistance, life steal, reflection,
/// hit points and recovery) in place while it exists, and takes back exactly that change when
/// it ends. The other numbers and the record itself stay; the bar follows the new maximum
/// without a refill.
class EntityEffect : public BaseEffectActive<EntityEffectInfo> {
public:
    engine::Ref<EntityController> entity;
    EntityInfo prevEntityInfo;

    void ActiveEffect() override;

protected:
    void OnDestroy() override;

private:
    bool m_Applied = false;
};
