#pragma once
#include <string>

namespace Drovik {

/// One dated A/B test, a configuration asset; `KeyName` is "AB_" and the test's date as
/// yyyymmdd. Variants, weights and handlers come with the A/B-test service.
class ABTestConfig {
public:
    virtual ~ABTestConfig() = default;
    std::string KeyName;
};

}  // namespace Drovik
