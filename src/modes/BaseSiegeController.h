#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

class EntityController;

namespace Drovik {

class SlotSiege;

/// The siege base: a scene object carrying gun slots; each gun is a live enemy.
class BaseSiegeController : public engine::Component {
public:
    std::vector<engine::Ref<SlotSiege>> slotSiege;
    /// Played when the base moves up a level.
    std::vector<engine::Ref<engine::ParticleSystem>> effects;

    /// Makes or resets every slot's gun, in slot order.
    void Init();
    void PlayEffect();
    /// The guns made so far.
    std::vector<EntityController*> Guns() const;
};

}  // namespace Drovik
