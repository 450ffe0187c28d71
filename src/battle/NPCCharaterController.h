#pragma once
#include <string>

#include "battle/FearCharacter.h"
#include "battle/IAddCurrency.h"
#include "battle/IAddExp.h"
#include "battle/IGetTargetAuto.h"
#include "battle/IOnCharacterMove.h"
#include "battle/IOnEnemyDie.h"
#include "battle/IOnStats.h"
#include "battle/IOnUpLevel.h"
#include "battle/NPCCharaterInfo.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class EntityController;
class NPCFighterController;

/// An NPC ship's mover: closes in on the nearest target until its fighter (on the same
/// object) takes targets, and pays gold with the player's income bonus when killed.
class NPCCharaterController : public FearCharacter,
                              public IGetTargetAuto,
                              public IOnCharacterMove,
                              public IOnUpLevel,
                              public IOnStats,
                              public IAddCurrency,
                              public IAddExp,
                              public IOnEnemyDie {
public:
    engine::Ref<NPCFighterController> npc;
    std::string gold = "0";
    NPCCharaterInfo npcCharaterInfo;
    engine::Ref<EntityController> entity;
    engine::Ref<engine::Node> target;

    /// Stores the record and gives its speed to the ship's mover.
    void SetNPCCharaterInfo(const NPCCharaterInfo& info);
    engine::Node* Target() const { return target.get(); }
    EntityController* Entity();
    /// The fighter of the own object, kept once found.
    NPCFighterController* Npc();

    void GetTarget(EntityController* entity) override;
    float MinTargetRange() override { return 0; }
    float MaxTargetRange() override { return npcCharaterInfo.targetRange; }
    void OnMove(engine::Vector3 direction) override;
    void OnUpLevel(int32_t /*level*/) override {}
    void OnInitStat() override;
    void OnUpdateStat() override {}
    void AddGold() override;
    void AddGem() override {}
    void AddCrystal() override {}
    void AddExp() override;
    void QuestUpdate() override;
};
