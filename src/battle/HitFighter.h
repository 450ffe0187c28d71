#pragma once
#include <memory>

#include "battle/FightController.h"
#include "battle/FightInfo.h"
#include "battle/ICollisionEnter.h"
#include "battle/IOnEnemyDie.h"
#include "battle/IOnStats.h"
#include "engine/Ref.h"

class AttackerController;

/// A rammer: on touching a ship of the other side it deals the wave's enemy attack (less the
/// player's accessory decrease, at least 1) and sinks itself.
class HitFighter : public FightController<FightInfo>, public ICollisionEnter, public IOnStats, public IOnEnemyDie {
public:
    engine::Ref<AttackerController> attacker;

    /// The attacker on the own object, kept once found.
    AttackerController* Attacker();

    using FightController<FightInfo>::Attack;
    void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) override;
    void CollisionEnter(const engine::Collision2D& collision) override;
    void OnInitStat() override;
    void OnUpdateStat() override { OnInitStat(); }
    void QuestUpdate() override;
    void debug();
};
