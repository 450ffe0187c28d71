#pragma once
#include <memory>

#include "features/equipment/BaseEquipData.h"

class ShootInfo;

namespace Drovik {

/// An equippable fighter's effects and its shooting record (none until one is given). A plain
/// record.
class BaseFighterData : public BaseEquipData {
public:
    std::shared_ptr<ShootInfo> shootInfo;
};

}  // namespace Drovik
