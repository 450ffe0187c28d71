#pragma once

class EntityController;
class IFighter;

/// A veto on a fighter's candidate target; found under the fighter's object.
class ICheckFight {
public:
    virtual ~ICheckFight() = default;
    virtual bool checkFight(IFighter* fighter, EntityController* entity) = 0;
};
