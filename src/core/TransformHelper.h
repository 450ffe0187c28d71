#pragma once
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
struct Sprite;
}  // namespace engine

namespace Drovik {

/// One-component changes of a transform, and grid sizes for laying sprites out.
class TransformHelper {
public:
    // --- one component of the world position, the local position, the Euler angles ---
    static void SetX(engine::Transform& transform, float x);
    static void SetY(engine::Transform& transform, float y);
    static void SetZ(engine::Transform& transform, float z);
    static void SetLocalX(engine::Transform& transform, float x);
    static void SetLocalY(engine::Transform& transform, float y);
    static void SetLocalZ(engine::Transform& transform, float z);
    static void SetRotateX(engine::Transform& transform, float angle);
    static void SetRotateY(engine::Transform& transform, float angle);
    /// Turns toward Euler (0, 0, angle) by at most `ROTATE_Z_SPEED` × this frame's scaled delta:
    /// called every frame it turns at that many degrees a second.
    static void SetRotateZ(engine::Transform& transform, float angle);

    /// The size of gridSize.x × gridSize.y cells of width × height with gaps of `space` cells.
    static engine::Vector3 GetSizeGridsFit(engine::Vector2 gridSize, float width, float height, float space);
    /// That size (sides swapped when angleZ is -90, 90 or 270) divided per axis by the sprite's
    /// bounds, z = 1. A missing or empty sprite gives (1, 1, 1), logged.
    static engine::Vector3 GetScaleSpriteFit(const engine::Sprite* sprite, engine::Vector2 gridSize, float width,
                                             float height, float space, float angleZ);

    static constexpr float ROTATE_Z_SPEED = 1500;
};

}  // namespace Drovik
