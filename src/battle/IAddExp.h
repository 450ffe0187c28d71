#pragma once

/// On an entity: gives experience when it is killed.
class IAddExp {
public:
    virtual ~IAddExp() = default;
    virtual void AddExp() = 0;
};
