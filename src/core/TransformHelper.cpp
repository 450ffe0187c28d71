/*
 * Changes single components of a transform and works out the scale that fits a sprite to a grid of
 * cells. The plain setters hand Replace a getter and setter of the same space, while SetRotateZ
 * takes only one step toward its goal and has to be called every frame until it arrives.
 * GetScaleSpriteFit builds on GetSizeGridsFit.
 */
#include "core/TransformHelper.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Drovik {

namespace {

using Getter = engine::Vector3 (engine::Transform::*)() const;
using Setter = void (engine::Transform::*)(engine::Vector3);

// Reads one of the transform's vectors, replaces one component, writes it back.
void Replace(engine::Transform& transform, Getter get, Setter set, float engine::Vector3::*axis, float value) {
    // The getter and setter must belong together: reading the world position and writing it as the
    // local one would shift a node under a displaced parent.
    engine::Vector3 v = (transform.*get)();
    v.*axis = value;
    (transform.*set)(v);
}

}  // namespace

void TransformHelper::SetX(engine::Transform& t, float x) {
    Replace(t, &engine::Transform::position, &engine::Transform::SetPosition, &engine::Vector3::x, x);
}
void TransformHelper::SetY(engine::Transform& t, float y) {
    Replace(t, &engine::Transform::position, &engine::Transform::SetPosition, &engine::Vector3::y, y);
}
void TransformHelper::SetZ(engine::Transform& t, float z) {
    Replace(t, &engine::Transform::position, &engine::Transform::SetPosition, &engine::Vector3::z, z);
}
void TransformHelper::SetLocalX(engine::Transform& t, float x) {
    Replace(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, &engine::Vector3::x, x);
}
void TransformHelper::SetLocalY(engine::Transform& t, float y) {
    Replace(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, &engine::Vector3::y, y);
}
void TransformHelper::SetLocalZ(engine::Transform& t, float z) {
    Replace(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, &engine::Vector3::z, z);
}
// Takes effect at once, unlike SetRotateZ.
void TransformHelper::SetRotateX(engine::Transform& t, float angle) {
    Replace(t, &engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles, &engine::Vector3::x, angle);
}
void TransformHelper::SetRotateY(engine::Transform& t, float angle) {
    Replace(t, &engine::Transform::eulerAngles, &engine::Transform::SetEulerAngles, &engine::Vector3::y, angle);
}

void TransformHelper::SetRotateZ(engine::Transform& transform, float angle) {
    // The goal has no x or y angle, so a tilt about those axes is turned away as well.
    const engine::Quaternion goal = engine::Quaternion::Euler(0, 0, angle);
    // A frame of 0.02 seconds allows a step of 30 degrees; a zero delta leaves the rotation as it
    // is.
    transform.SetRotation(
        engine::Quaternion::RotateTowards(transform.rotation(), goal, ROTATE_Z_SPEED * engine::Time::deltaTime()));
}

engine::Vector3 TransformHelper::GetSizeGridsFit(engine::Vector2 gridSize, float width, float height, float space) {
    // There is one gap fewer than cells, each a fraction of the cell's side: 3 by 2 cells of 10 by
    // 20 with space 0.1 give 30 + 2 = 32 by 40 + 2 = 42.
    return {width * gridSize.x + width * (gridSize.x - 1) * space,
            height * gridSize.y + height * (gridSize.y - 1) * space, 0};
}

engine::Vector3 TransformHelper::GetScaleSpriteFit(const engine::Sprite* sprite, engine::Vector2 gridSize, float width,
                                                   float height, float space, float angleZ) {
    // A missing sprite counts as zero size, so one check covers both cases and keeps zero out of
    // the divisions below.
    const engine::Vector2 bounds = sprite ? sprite->worldSize() : engine::Vector2{};
    if (bounds.x == 0 || bounds.y == 0) {
        engine::Log::Error("TransformHelper: no sprite size to fit the grid to");
        return engine::Vector3::one();
    }
    engine::Vector3 size = GetSizeGridsFit(gridSize, width, height, space);
    // The angles are matched exactly, so 89.9 keeps the sides as they are.
    if (angleZ == -90 || angleZ == 90 || angleZ == 270) std::swap(size.x, size.y);
    // A size of 32 by 42 over a sprite of 2 by 4 gives the scale (16, 10.5, 1).
    return {size.x / bounds.x, size.y / bounds.y, 1};
}

}  // namespace Drovik
