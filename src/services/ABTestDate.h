#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Drovik {

class ABTestConfig;

/// A test and one of its variants.
class ABTestDate {
public:
    const ABTestConfig* config = nullptr;
    int32_t date = 0;
    int32_t version = 0;
    /// `KeyName` + "_v" + `version`.
    std::string FullVersion() const;
};

}  // namespace Drovik
