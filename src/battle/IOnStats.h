#pragma once

/// A component of an entity that builds its numbers when the entity is spawned and rebuilds
/// them when the stats change.
class IOnStats {
public:
    virtual ~IOnStats() = default;
    virtual void OnInitStat() = 0;
    virtual void OnUpdateStat() = 0;
};
