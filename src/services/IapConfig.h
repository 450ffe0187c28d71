#pragma once
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"
#include "services/IapType.h"

namespace Drovik {

/// One product row of the store configuration; the store reads its own catalogue instead.
struct IapProduct {
    std::string Id;
    IapType Type = IapType::Consume;
    std::string AndroidId;
    std::string IosId;
    DROVIK_JSON_DECLARE(IapProduct)  // members listed in services/ServicesJson.cpp
};

/// The store configuration of the services configuration. Only `isAndroidStaticTest` is read.
struct IapConfig {
    std::string androidKey;
    /// Every purchase asks the store for the test product "staticTest" instead.
    bool isAndroidStaticTest = false;
    std::string androidStaticTestKey;
    std::vector<IapProduct> products;
    DROVIK_JSON_DECLARE(IapConfig)  // members listed in services/ServicesJson.cpp
};

}  // namespace Drovik
