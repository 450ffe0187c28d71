#pragma once
#include <functional>
#include <memory>

#include "battle/SkillEffectInfo.h"
#include "battle/TimeAffectController.h"

/// Runs a skill's timed effect and calls `endSkill` when it ends or is destroyed. It has no
/// sub-effect components.
class SkillEffectController : public TimeAffectController<SkillEffectInfo> {
public:
    std::function<void()> endSkill;

protected:
    void OnDestroy() override {
        std::function<void()> end = std::exchange(endSkill, nullptr);
        if (end) end();
    }
};
