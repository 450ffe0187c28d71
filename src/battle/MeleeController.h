#pragma once
#include <cstdint>
#include <memory>

#include "battle/AttackerController.h"
#include "battle/FightController.h"
#include "battle/FightInfo.h"

/// A fighter that strikes its targets directly through the attacker on its object. Misses do
/// not apply to melee: every delivery reaches the target.
class MeleeController : public FightController<FightInfo> {
public:
    using FightController<FightInfo>::Attack;

    /// The attacker on the same object, cached; nullptr while there is none.
    AttackerController* attacker();
    /// Hands the record's battle effects to the effect controller of the object (added when
    /// missing).
    void OnUpLevel(int32_t level) override;

protected:
    void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) override;

private:
    engine::Ref<AttackerController> m_attacker;
};
