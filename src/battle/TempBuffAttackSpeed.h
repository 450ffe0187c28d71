#pragma once
#include <string>

#include "battle/ISpeedUpTemp.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

/// Divides its ship's attack interval by `decreaseMultiply` while it lasts; the particles it
/// shows stay on the ship after it ends.
class TempBuffAttackSpeed : public engine::Component, public ISpeedUpTemp {
public:
    float time = 3;
    float decreaseMultiply = 2;
    /// Template of the particles shown on the ship; none when empty.
    std::string effect;
    engine::Ref<engine::Node> _effect;

    float SpeedDecrease(float interval) override { return interval / decreaseMultiply; }

protected:
    void Start() override;
    void Update() override;
};
