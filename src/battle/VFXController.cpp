#include "battle/VFXController.h"

#include "engine/Node.h"

void VFXController::PlayDeadEffect() {
    engine::ParticleSystem* effect = deadEffect.get();
    if (!effect) return;
    effect->transform().SetParent(static_cast<engine::Transform*>(nullptr), true);
    effect->Play();
}
