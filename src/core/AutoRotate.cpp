/*
 * Turns the object each frame by rate times frame time: 90 over 0.02 s gives 1.8 degrees.
 */
#include "core/AutoRotate.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Drovik {

void AutoRotate::Update() {
    transform().Rotate(rotateVector * engine::Time::deltaTime(),
                       rotateSpace == spaceEnum::World ? engine::Space::World : engine::Space::Self);
}

}  // namespace Drovik
