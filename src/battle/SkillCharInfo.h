#pragma once
#include <memory>
#include <string>

#include "battle/SkillEffectInfo.h"

/// What a character does for a skill: up to three animations in turn, the effect that runs
/// while it casts and the one left behind when it ends. Shared and keyed by identity.
class SkillCharInfo {
public:
    std::string startSkillAnim;
    std::string skillAnim;
    std::string endSkillAnim;
    std::shared_ptr<SkillEffectInfo> skillEffect = std::make_shared<SkillEffectInfo>();
    std::shared_ptr<SkillEffectInfo> endEffect = std::make_shared<SkillEffectInfo>();
};
