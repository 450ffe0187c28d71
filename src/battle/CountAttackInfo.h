#pragma once
#include <cstdint>

/// Every n-th attack.
class CountAttackInfo {
public:
    int32_t numCount = 1;
};
