#pragma once
#include <cstdint>

#include "core/JsonFieldsFwd.h"

namespace Drovik {

/// One level row of a blessing.
class BlessData {
public:
    /// From 1.
    int32_t level = 0;
    /// The boost in percent at that level (25 makes a factor of 125 percent).
    int32_t blessing = 0;

    DROVIK_JSON_DECLARE(BlessData)  // members listed in features/blessing/BlessingJson.cpp
};

}  // namespace Drovik
