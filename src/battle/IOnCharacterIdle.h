#pragma once

namespace Drovik::Base::Character {

/// Called every physics step while its character is Idle.
class IOnCharacterIdle {
public:
    virtual ~IOnCharacterIdle() = default;
    virtual void Idle() = 0;
};

}  // namespace Drovik::Base::Character
