#pragma once
#include <utility>

#include "services/events/Level.h"

namespace Drovik {

/// A purchase or restore went through; `package` is the product identifier.
class IAPBuyPackages : public Level {
public:
    IAPBuyPackages(std::string package_ = "", bool isRestore_ = false)
        : package(std::move(package_)), isRestore(isRestore_) {}
    std::string package;
    bool isRestore;
    std::string Name() const override { return "iap_buy_packages"; }
    Params GetParams() const override;
};

}  // namespace Drovik
