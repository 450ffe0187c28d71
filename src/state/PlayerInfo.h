#pragma once
#include <memory>

#include "battle/EntityInfo.h"
#include "battle/FightInfo.h"

namespace Drovik {

/// The main ship's current numbers. Every stat change builds a new one, so read it through
/// the stat aggregator when needed and never keep it.
class PlayerInfo {
public:
    std::shared_ptr<EntityInfo> entityInfo = std::make_shared<EntityInfo>();
    std::shared_ptr<FightInfo> fightInfo = std::make_shared<FightInfo>();
};

}  // namespace Drovik
