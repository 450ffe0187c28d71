/*
 * Declares a turret that is target receiver, stat holder and reward source in one component. A
 * search reports its find through GetTarget, Update aims the barrel at it, and the reward methods
 * are called separately from outside the aiming loop. Gem and crystal rewards are empty here, so
 * this turret pays only gold and experience.
 */
#pragma once
#include <string>

#include "battle/CharacterIdleController.h"
#include "battle/IAddCurrency.h"
#include "battle/IAddExp.h"
#include "battle/IGetTargetAuto.h"
#include "battle/IOnEnemyDie.h"
#include "battle/IOnStats.h"
#include "battle/NPCCharaterInfo.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class EntityController;

/// A siege base's turret: it waits `delay` seconds, then aims at its target for `delayShoot`
/// seconds, and only then lets its multi-target finder feed its fighter.
class GunBarrelController : public Drovik::Base::Character::CharacterIdleController,
                            public IGetTargetAuto,
                            public IOnStats,
                            public IAddCurrency,
                            public IAddExp,
                            public IOnEnemyDie {
public:
    // The node that Update rotates; while it is empty nothing turns, though the timers go on.
    engine::Ref<engine::Node> barrelTrans;
    engine::Ref<EntityController> entity;
    // Kept as text and passed on by AddGold; it stays "0" until OnInitStat has run.
    std::string gold = "0";
    NPCCharaterInfo npcCharaterInfo;
    // Replaced on each GetTarget call, and emptied when the search reports no entity.
    engine::Ref<engine::Node> target;
    // Seconds left before aiming starts; Update counts this member down directly.
    float delay = 6;
    // Seconds of aiming left. It goes on falling below 0, and at 0 or less Update keeps the finder
    // enabled.
    float delayShoot = 4;

    int32_t numTarget() const { return 1; }
    void SetNPCCharaterInfo(const NPCCharaterInfo& info) { npcCharaterInfo = info; }
    engine::Node* Target() const { return target.get(); }
    EntityController* Entity();

    void GetTarget(EntityController* found) override;
    // The search bounds are constants here and do not depend on an attack range in a fighter's
    // record.
    float MinTargetRange() override { return 0; }
    float MaxTargetRange() override { return 100; }
    void OnInitStat() override;
    void OnUpdateStat() override {}
    void AddGold() override;
    void AddGem() override {}
    void AddCrystal() override {}
    void AddExp() override;
    void QuestUpdate() override;

protected:
    void Update() override;
};
