#pragma once
#include <memory>

#include "battle/BattleEffectInfo.h"

/// The battle effect a skill attack's hits apply.
class SkillAttackInfo {
public:
    std::shared_ptr<BattleEffectInfo> attackEffect = std::make_shared<BattleEffectInfo>();
};
