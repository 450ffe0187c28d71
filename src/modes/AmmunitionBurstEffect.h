#pragma once
#include <string>

#include "core/BigInteger.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "features/equipment/Grade.h"
#include "modes/AmmunitionType.h"

namespace engine {
class Node;
}

class EntityController;

namespace Drovik {

/// The base of the eight element effects a burst attaches: it keeps the element and the grade
/// it was made with (so a later equip change leaves it as it is) and its visual, which goes with
/// it.
class AmmunitionBurstEffect : public _BaseBehaviour {
public:
    AmmunitionType type = AmmunitionType::None;
    Grade grade = Grade::Common;
    float tick = 0;
    float perTick = 0.2f;
    /// The clone of the element's visual, a child of the effect's object; none without one.
    engine::Ref<engine::Node> effect;

    /// Stores the element and grade and, with a template, clones its visual under the object.
    virtual void SetData(AmmunitionType effectType, Grade effectGrade, const std::string& visual);

    /// The element's strength at the stored grade (0 without a row).
    float statEffect() const;
    BigInteger aoe() const;
    BigInteger mulitply() const;

protected:
    void OnDestroy() override;
    /// The entity on the effect's object, or nullptr.
    EntityController* Entity() const;
    /// The effect's object is still in play (not torn down with the world or its entity).
    bool InPlay() const;
};

}  // namespace Drovik
