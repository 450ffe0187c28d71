/*
 * Steps by the given vector and turns the up axis along it, unless its length is zero.
 */
#include "modes/TapBulletMoveStraightController.h"

#include "engine/Transform.h"

void TapBulletMoveStraightController::Move(engine::Vector3 value) {
    direction = value;
    Step(value, speed);
    if (value.sqrMagnitude() > 0) transform().SetUp(value);
}
