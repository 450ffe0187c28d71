#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One accessory purchase step: step n is the n-th purchase.
class AccessoriesUnlockData {
public:
    int32_t id = 0;
    /// Shell price, as big-number text.
    std::string shell;
    /// One weight per accessory kind in kind order, separated by blanks.
    std::string rate;

    /// The weights of `rate`: blank-separated pieces read as numbers (a comma is the decimal
    /// separator when a piece holds one); empty pieces are skipped.
    std::vector<float> GetListRate() const;

    DROVIK_JSON_DECLARE(AccessoriesUnlockData)  // members listed in features/accessories/AccessoriesJson.cpp
};

}  // namespace Drovik
