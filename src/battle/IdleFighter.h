#pragma once
#include <memory>

#include "battle/FightController.h"
#include "battle/FightInfo.h"
#include "battle/IOnEnemyDie.h"
#include "battle/IOnStats.h"
#include "engine/Ref.h"

class AttackerController;

/// A stationary melee attacker hitting on its own timer with the wave's enemy attack.
class IdleFighter : public FightController<FightInfo>, public IOnStats, public IOnEnemyDie {
public:
    engine::Ref<AttackerController> attacker;

    AttackerController* Attacker();

    using FightController<FightInfo>::Attack;
    void Attack(engine::Transform* target, std::shared_ptr<RealDamge> damage, bool isMiss) override;
    void OnInitStat() override;
    void OnUpdateStat() override { OnInitStat(); }
    void QuestUpdate() override;
    void debug();
};
