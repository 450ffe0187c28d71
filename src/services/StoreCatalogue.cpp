/*
 * Loads the product table and looks products up by id in list order, so the first of two equal ids
 * wins.
 */
#include "services/StoreCatalogue.h"

#include "state/ConfigLoader.h"

namespace Drovik {

// The pointer leads into `products` and holds until that vector changes.
const StoreCatalogueItem* StoreCatalogue::Find(const std::string& id) const {
    for (const StoreCatalogueItem& item : products)
        if (item.id == id) return &item;
    return nullptr;
}

std::shared_ptr<StoreCatalogue> StoreCatalogue::Load() {
    ConfigLoader loader;
    return loader.LoadTable<StoreCatalogue>(FILE);
}

}  // namespace Drovik
