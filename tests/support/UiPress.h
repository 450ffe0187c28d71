#pragma once
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace scenetest {

/// A press and release at the node's laid-out place on `canvas`, a frame each, as a finger would.
inline void PressAt(engine::World& world, const engine::Canvas& canvas, engine::Node& node) {
    constexpr double FRAME = 1.0 / 60;
    engine::Canvas::ForceUpdateCanvases(world);
    const engine::Vector2 point = canvas.WorldToScreen(node.transform().position());
    world.input().Press(point);
    world.Step(FRAME);
    world.input().Release(point);
    world.Step(FRAME);
}

}  // namespace scenetest
