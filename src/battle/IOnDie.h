#pragma once

/// On an entity: runs when it dies. These hooks remove the entity's object, not the entity.
class IOnDie {
public:
    virtual ~IOnDie() = default;
    virtual void OnDie() = 0;
};
