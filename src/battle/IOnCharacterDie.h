#pragma once

namespace Drovik::Base::Character {

/// Called every physics step while its character is dead.
class IOnCharacterDie {
public:
    virtual ~IOnCharacterDie() = default;
    virtual void Die() = 0;
};

}  // namespace Drovik::Base::Character
