#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"
#include "state/UnlockType.h"

namespace Drovik {

/// A player ship's unlock route: in the ship table the price or count of the route, in the
/// battle record the progress made along it.
class PlayerShipUnlockData {
public:
    PlayerShipUnlockData() = default;
    PlayerShipUnlockData(UnlockType type_, int32_t amount_) : type(type_), amount(amount_) {}

    UnlockType type = UnlockType::None;
    int32_t amount = 0;

    DROVIK_JSON_DECLARE(PlayerShipUnlockData)  // members listed in state/StateJson.cpp
};

}  // namespace Drovik
