#pragma once
#include <cstdint>

namespace Drovik {

/// One fuse of an enhance-all pass: `quantity` copies of item `id` were granted.
struct FuseData {
    int32_t id = 0;
    int32_t quantity = 0;

    friend bool operator==(const FuseData&, const FuseData&) = default;
};

}  // namespace Drovik
