#pragma once
#include <cstdint>
#include <string>

/// A named battle effect reaching a stack count.
class CountIncrementalInfo {
public:
    std::string effectName;
    int32_t numCount = 0;
};
