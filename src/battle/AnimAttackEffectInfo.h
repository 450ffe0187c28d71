#pragma once
#include <string>

/// The attack animation used instead of the usual one.
class AnimAttackEffectInfo {
public:
    std::string animeAttack;
};
