#pragma once
#include <cstdint>

namespace Drovik {

/// The minimal shape of a configuration table that is not a `BaseConfig`.
class _EmptyConfig {
public:
    int32_t configData = 0;
};

/// The minimal shape of a plain record.
class Empty {
public:
    int32_t emptyData = 0;
};

}  // namespace Drovik
