#pragma once
#include "battle/OneDieTrigger.h"
#include "engine/Ref.h"

class EntityController;

namespace Drovik {

/// The crystal ship's wave trigger: besides its death, its escape off the right of the view
/// ends the wave (the escaped ship counts as played).
class CrystalTrigger : public OneDieTrigger {
public:
    /// How far past the view's right edge the ship has escaped.
    static constexpr float ESCAPE_MARGIN = 0.5f;

    engine::Ref<EntityController> entity;
    /// The escape has been handled.
    bool isTrigger = false;

protected:
    void Update() override;
};

}  // namespace Drovik
