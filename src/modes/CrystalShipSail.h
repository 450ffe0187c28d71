#pragma once
#include "engine/Component.h"

namespace Drovik {

/// The crystal ship's course: it sails straight across the view from left to right at its
/// mover's speed, never turning to fight, until it sinks or its trigger sees it escape.
class CrystalShipSail : public engine::Component {
protected:
    void FixedUpdate() override;
};

}  // namespace Drovik
