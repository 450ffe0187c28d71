#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"

/// Eases its object back onto its parent's position and back to no rotation, every frame.
class SubCharacterMoveController : public engine::Component {
public:
    engine::Vector3 defaultPos;
    float smooth = 5;
    float speed = 2;

protected:
    void Update() override;
};
