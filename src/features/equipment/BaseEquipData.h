#pragma once
#include "battle/DamageEffect.h"
#include "features/equipment/BaseItemData.h"

namespace Drovik {

/// An item's owned effect and the effect it adds while equipped. A plain record.
class BaseEquipData : public BaseItemData {
public:
    DamageEffect equipedEffect;
};

}  // namespace Drovik
