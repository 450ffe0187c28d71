#pragma once
#include <string>
#include <vector>

#include "battle/FearCharacter.h"
#include "battle/IAddCurrency.h"
#include "battle/IAddExp.h"
#include "battle/IGetTargetsAuto.h"
#include "battle/IOnStats.h"
#include "battle/IOnUpLevel.h"
#include "battle/NPCCharaterInfo.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class EntityController;

namespace Drovik {

/// An enemy ship's mover: heads straight for the nearest target, idles when there is none,
/// and pays the wave's gold and the admiral's experience when killed.
class EnemyController : public FearCharacter,
                        public IGetTargetsAuto,
                        public IOnUpLevel,
                        public IAddCurrency,
                        public IOnStats,
                        public IAddExp {
public:
    std::string gold = "0";
    NPCCharaterInfo npcCharaterInfo;
    engine::Ref<engine::Node> target;
    engine::Ref<EntityController> entity;

    /// Stores the record and gives its speed to the ship's mover.
    void SetNPCCharaterInfo(const NPCCharaterInfo& info);
    engine::Node* Target() const { return target.get(); }
    EntityController* Entity();

    int32_t numTarget() override { return 1; }
    void GetTarget(const std::vector<EntityController*>& entities) override;
    float MinTargetRange() override { return 0; }
    float MaxTargetRange() override { return 1000; }
    void OnUpLevel(int32_t /*level*/) override {}
    void AddGold() override;
    void AddGem() override {}
    void AddCrystal() override {}
    void OnInitStat() override;
    void OnUpdateStat() override {}
    void AddExp() override;
};

}  // namespace Drovik
