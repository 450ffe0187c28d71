#pragma once

/// The range a target taker searches in, world units, both ends inclusive.
class IGetTargetRange {
public:
    virtual ~IGetTargetRange() = default;
    virtual float MinTargetRange() = 0;
    virtual float MaxTargetRange() = 0;
};
