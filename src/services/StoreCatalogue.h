#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "services/IapType.h"

namespace Drovik {

/// One product of the store's default catalogue.
struct StoreCatalogueItem {
    std::string id;
    IapType type = IapType::Consume;
    /// The store's price tier; "in_app_purchase" carries it as its value.
    int32_t priceTier = 0;
    /// US dollars.
    double price = 0;
    DROVIK_JSON_DECLARE(StoreCatalogueItem)  // members listed in services/ServicesJson.cpp
};

/// The store's default product catalogue (data/config/store-catalogue.json): what the store is
/// configured with and where purchases read their price tiers.
struct StoreCatalogue {
    static constexpr const char* FILE = "config/store-catalogue.json";

    std::vector<StoreCatalogueItem> products;

    /// The product with that identifier, or nullptr.
    const StoreCatalogueItem* Find(const std::string& id) const;
    /// The shipped catalogue; an empty one (logged) when the file is missing or does not read.
    static std::shared_ptr<StoreCatalogue> Load();

    DROVIK_JSON_DECLARE(StoreCatalogue)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
