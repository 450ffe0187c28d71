#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

/// Divides its ship's attack interval by `decreaseMultiply` while it lasts.
class TempBuffAttackSpeed : public engine::Component {
public:
    float time = 3;
    float decreaseMultiply = 2;
    /// Template of the particles shown on the ship.
    std::string effect;
    engine::Ref<engine::Node> _effect;
};
