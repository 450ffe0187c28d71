#pragma once

/// On an entity: pays the player when it is killed.
class IAddCurrency {
public:
    virtual ~IAddCurrency() = default;
    virtual void AddGold() = 0;
    virtual void AddGem() = 0;
    virtual void AddCrystal() = 0;
};
