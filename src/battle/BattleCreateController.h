#pragma once
#include <string>

#include "battle/FighterInfo.h"
#include "core/_BaseBehaviour.h"
#include "engine/Vector3.h"

namespace engine {
class Node;
}

/// Clones fighters for the summons: `prefab` is the template of plain fighters.
class BattleCreateController : public Drovik::_BaseBehaviour {
public:
    std::string prefab;
    std::string prefabFighter;

    /// A clone of `prefab` at `position`, named and tagged, with a plain entity, the fighter
    /// component the record names and a box collider raised by 0.5; nullptr without a template.
    engine::Node* createFighter(const FighterInfo& info, engine::Vector3 position, const std::string& tag);
};
