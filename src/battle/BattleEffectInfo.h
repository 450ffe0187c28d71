#pragma once
#include <cstdint>
#include <string>

#include "battle/TimeAffectInfo.h"

/// One battle effect as an attack carries it: its name (its identity for refreshing and
/// stacking), its chance in percent and its highest stack count.
class BattleEffectInfo : public TimeAffectInfo {
public:
    std::string nameEffect;
    float percentEffect = 100;
    int32_t numIncremental = 1;
    int32_t level = 1;
};
