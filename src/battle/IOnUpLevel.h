#pragma once
#include <cstdint>

/// Told when its entity's level changes.
class IOnUpLevel {
public:
    virtual ~IOnUpLevel() = default;
    virtual void OnUpLevel(int32_t level) = 0;
};
