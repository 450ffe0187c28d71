#pragma once
#include <string>

#include "core/JsonFieldsFwd.h"
#include "features/provision/ItemMarketType.h"

namespace Drovik {

/// The icon of one kind of non-gear market offer.
class ItemProvisionMarketSprite {
public:
    ItemMarketType type = ItemMarketType::Steel;
    /// Sprite name.
    std::string spr;

    DROVIK_JSON_DECLARE(ItemProvisionMarketSprite)  // members listed in features/provision/ProvisionJson.cpp
};

}  // namespace Drovik
