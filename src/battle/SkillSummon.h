#pragma once
#include <vector>

#include "battle/BaseEffectActive.h"
#include "battle/SkillSummonInfo.h"
#include "engine/Ref.h"

/// Summons fighters at a point beside its object each time it starts; they go when it goes.
class SkillSummon : public BaseEffectActive<SkillSummonInfo> {
public:
    engine::Ref<engine::Node> tran_Pos;
    std::vector<engine::Ref<engine::Node>> gameObjects;

    void SetInfo(const std::any& data) override;
    void ActiveEffect() override;

protected:
    void OnDestroy() override;
};
