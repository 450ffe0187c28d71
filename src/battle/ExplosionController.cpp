/*
 * Points the object's up axis at world up on the first update of each pooled life, then does
 * nothing until a pool reset clears the flag.
 */
#include "battle/ExplosionController.h"

#include "engine/Transform.h"

void ExplosionController::Update() {
    if (m_stood) return;
    m_stood = true;
    transform().SetUp(engine::Vector3::up());
}
