#pragma once
#include "core/_BaseBehaviour.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

/// The flight of a drone the main ship launches: it chases its target.
class VillanAircraftMovement : public Drovik::_BaseBehaviour {
public:
    /// What it chases; none at home.
    engine::Ref<engine::Node> target;
    float returnTime = 0;

    void SetTarget(engine::Transform* aim) {
        target = aim ? engine::Ref<engine::Node>(aim->node()) : engine::Ref<engine::Node>();
        returnTime = 0;
    }
};
