#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Drovik {

/// One typed parameter of the analytics service's events.
struct SdkParam {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};
using SdkParams = std::vector<SdkParam>;

}  // namespace Drovik
