#pragma once
#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"

/// An object's own effects: the particle effect it leaves behind when it dies.
class VFXController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> deadEffect;

    /// Detaches the death effect from its parent, so it outlives the object, and plays it.
    void PlayDeadEffect();
};
