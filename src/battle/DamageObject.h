#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/AttackerController.h"
#include "battle/RealDamge.h"
#include "core/_BaseBehaviour.h"
#include "engine/IPoolReset.h"
#include "engine/Node.h"
#include "engine/RaycastHit2D.h"
#include "engine/Ref.h"

/// A source of damage that strikes what it touches: carries one attack and delivers it through
/// the attacker on its object, never twice in a row to the same object.
class DamageObject : public Drovik::_BaseBehaviour, public engine::IPoolReset {
public:
    /// The object this source damaged last.
    engine::Ref<engine::Node> beforeTarget;
    /// The attack it carries; read-only once given.
    std::shared_ptr<RealDamge> damage;

    void SetDamage(std::shared_ptr<RealDamge> value) { damage = std::move(value); }
    /// The attacker on the same object, cached; nullptr while there is none.
    AttackerController* attacker();

    /// Strikes the ray cast's object (nothing for an empty hit).
    void DealDamage(const engine::RaycastHit2D& hit, const std::function<void()>& onDoneDealDamage = {},
                    int32_t damageMultiply = 1);
    /// Strikes `target` when the side rule allows, the attack is not a miss, the target is not
    /// the last one struck and no `ICheckTargetTakeDamage` on this object vetoes it. The target
    /// takes a copy whose physic amount is × `damageMultiply`, so the carried record never
    /// changes; then `onDoneDealDamage` runs.
    void DealDamage(engine::Node* target, const std::function<void()>& onDoneDealDamage = {},
                    int32_t damageMultiply = 1);

    /// A pooled source comes back carrying nothing and remembering no target.
    void OnPoolReset() override;

private:
    bool MayStrike(engine::Node* target);
    engine::Ref<AttackerController> m_attacker;
};
