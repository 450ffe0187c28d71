#pragma once
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"

class EntityController;

namespace Drovik {

/// One gun place of the siege base. The gun is made once per base and afterwards only reset.
class SlotSiege : public _BaseBehaviour {
public:
    /// The template of this slot's gun (an `EntityController` at its root).
    std::string gunBarrel;
    /// The gun made for this slot; empty until the first `CreateGunBarrel`.
    engine::Ref<EntityController> gun;

    bool isHaveGunBarrel() const { return gun.alive(); }
    /// A made gun gets the current siege level's stats and full hit points; otherwise the gun
    /// is made under the slot (not pooled: it lives and goes with the base) and joins the
    /// wave's enemies.
    void CreateGunBarrel();
};

}  // namespace Drovik
