#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "battle/EffectInfo.h"

/// The descriptions of the battle effects by effect name, kept in the pool. An effect whose
/// name it does not hold has the empty description: it times, stacks and notifies, and changes
/// nothing else.
class BattleEffectCatalogue {
public:
    std::unordered_map<std::string, std::shared_ptr<EffectInfo>> effects;
};
