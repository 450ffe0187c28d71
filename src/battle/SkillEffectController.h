#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "battle/SkillEffectInfo.h"
#include "battle/TimeAffectController.h"
#include "engine/Ref.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

/// Runs a skill's timed effect: the sub-effect components its description names live as long
/// as it does. When it ends or is destroyed it tells its object's skill owners, then calls
/// `endSkill`.
class SkillEffectController : public TimeAffectController<SkillEffectInfo> {
public:
    std::function<void()> endSkill;
    engine::Ref<engine::Node> effect;
    std::vector<engine::Ref<engine::Component>> skills;

    void SetInfo(std::shared_ptr<SkillEffectInfo> value) override;

protected:
    void OnDestroy() override;
};
