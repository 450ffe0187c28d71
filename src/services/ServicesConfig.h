#pragma once

namespace Drovik {

/// The services configuration asset: service identifiers and the attribution event catalogue.
class ServicesConfig {
public:
    virtual ~ServicesConfig() = default;
};

}  // namespace Drovik
