#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Drovik {

/// Spins its object by `rotateVector` degrees per second of scaled time, around its own axes
/// (Local) or the world's (World).
class AutoRotate : public engine::Component {
public:
    enum class spaceEnum { Local = 0, World = 1 };

    engine::Vector3 rotateVector = engine::Vector3::zero();
    spaceEnum rotateSpace = spaceEnum::Local;

    void Update() override;
};

}  // namespace Drovik
