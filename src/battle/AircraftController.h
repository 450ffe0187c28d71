#pragma once
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "features/aircraft/AircraftTags.h"

class EntityController;
class ShootController;

/// The root of an aircraft: its role tags, and the way to its entity and its gun.
class AircraftController : public Drovik::_BaseBehaviour {
public:
    /// The catalogue's tags for the entity's id as it was when this started; a later change of
    /// the id leaves them.
    std::vector<Drovik::AircraftTags> tags;
    engine::Ref<engine::SpriteRenderer> spr;

    /// The entity on the same object.
    EntityController* entity() const;
    /// The first shooter on the object or below it.
    ShootController* shoot() const;

protected:
    void Start() override;
};
