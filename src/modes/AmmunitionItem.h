#pragma once
#include <cstdint>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "features/equipment/Grade.h"
#include "modes/AmmunitionAttribute.h"
#include "modes/AmmunitionType.h"

namespace Drovik {

/// One owned ammunition item: its element, grade, level and rolled sub-stats (a kind may
/// appear more than once).
class AmmunitionItem {
public:
    AmmunitionType type = AmmunitionType::None;
    Grade grade = Grade::Uncommon;
    int32_t level = 1;
    /// At most one owned item is the equipped one.
    bool isEquip = false;
    std::vector<AmmunitionAttribute> attributes;

    /// Draws sub-stat kinds (uniformly over all twelve, from the shared generator) until the
    /// item has `statCount`; the rolled ones are never changed.
    void GetRandomStat(int32_t statCount);

    DROVIK_JSON_DECLARE(AmmunitionItem)  // members listed in modes/ModesJson.cpp
};

}  // namespace Drovik
