/*
 * Times how long raising GAMEPLAY_UP_STATS takes, and how long four reads of the fleet and
 * resource controllers take, in a scene put together by hand. StatsScene first puts mastery and
 * trait data into the Pool, then loads a scene in which the contributors sit on nodes beside the
 * controllers, and keeps pointers to the three controllers the benchmarks use. Each benchmark
 * builds its World and StatsScene before the timed loop, so the set-up is not measured. The World
 * has to be built first and outlive the scene, whose pointers lead into it.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "core/BigInteger.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "features/mastery/MasteryConfig.h"
#include "features/mastery/MasterySaveData.h"
#include "features/traits/TraitSaveData.h"
#include "modes/GamePlayGroup.h"
#include "modes/TapController.h"
#include "modes/TapDamgeConfig.h"
#include "services/ServicesController.h"
#include "state/AmmunitionFleetMultiply.h"
#include "state/AmmunitionMultiply.h"
#include "state/DataConfig.h"
#include "state/DataController.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/GameResourcesController.h"
#include "state/IMultiplicative.h"
#include "state/ISummative.h"
#include "state/MasteryFleetMultiply.h"
#include "state/MasteryResourceMultiply.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerShipConfig.h"
#include "state/TraitFleetMultiply.h"
#include "state/UpgradeConfig.h"

namespace {

using Drovik::BigInteger;

// Stand-ins for the player-stat contributors, each answering every operation.
struct BenchFactor : Drovik::_BaseBehaviour, Drovik::IMultiplicative {
    // Each answer is a constant, so the time goes to collecting and combining the answers, not to
    // working them out. The int literals convert to BigInteger on return.
    BigInteger GetAtkMultiplyValue() const override { return 113; }
    BigInteger GetHpMultiplyValue() const override { return 121; }
    float GetIncomeMultiplyValue() const override { return 104.5f; }
    float GetAttackSpeedMultiplyValue() const override { return 102; }
    BigInteger GetHpRecoveryMultiplyValue() const override { return 107; }
    float GetCritDmgMultiplyValue() const override { return 103; }
    BigInteger GetSkillDamageMultiplyValue() const override { return 111; }
    BigInteger GetBonusDamgeAgainistBoss() const override { return 5; }
};
struct BenchPoints : Drovik::_BaseBehaviour, Drovik::ISummative {
    float GetDodge() const override { return 1; }
    float GetCritRate() const override { return 0.5f; }
    float GetCritDamage() const override { return 2; }
};

// Fills the config in memory, so the results do not depend on the data files. The ship and tap
// tables that get no rows here are still made as default objects, so code that follows those
// pointers does not meet null.
std::shared_ptr<Drovik::GameConfig> MakeConfig() {
    using namespace Drovik;
    auto config = std::make_shared<GameConfig>();
    config->dataConfig = std::make_shared<DataConfig>();
    config->dataConfig->statConfig = std::make_shared<UpgradeConfig>();
    StatsData atk;
    atk.type = TypeUpgrade::Atk;
    atk.initValue = 10;
    atk.valuePerLevel = 5;
    StatsData hp;
    hp.type = TypeUpgrade::HP;
    hp.initValue = 100;
    hp.valuePerLevel = 20;
    // Only Atk and HP have a row, so a search of this table for another type finds nothing.
    config->dataConfig->statConfig->statsData = {atk, hp};
    config->dataConfig->playerShipConfig = std::make_shared<PlayerShipConfig>();
    config->mergeShipConfig = std::make_shared<MergeShipConfig>();
    MergeShipData ship;
    // BM_FleetAndResourceQueries asks for the damge of level 3, and this is the only ship row:
    // change the two together.
    ship.level = 3;
    ship.baseAtk = "1.5A";
    ship.atkModifier = "40";
    ship.baseAtkSpeed = 90;
    config->mergeShipConfig->Data = {ship};
    config->tapDamgeConfig = std::make_shared<TapDamgeConfig>();
    return config;
}

// The stat owners with every fleet, resource and tap contributor there is, a mastery tree of
// twenty raised nodes, five trait cards, and a dozen scripted player-stat contributors.
struct StatsScene {
    // Null until the scene lambda assigns them. They do not own the components, so they are good
    // only while the World is alive.
    Drovik::PlayerBattleController* player = nullptr;
    Drovik::FleetController* fleet = nullptr;
    Drovik::GameResourcesController* resources = nullptr;

    explicit StatsScene(engine::World& world) {
        using namespace Drovik;
        world.logSinks().SetStderr(false);
        auto mastery = std::make_shared<MasteryConfig>();
        for (int32_t id = 0; id < 20; ++id) {
            MasteryData node;
            node.id = id;
            // With 20 ids over 12 types, types 0 to 7 get two nodes each and types 8 to 11 get
            // one: ids 3 and 15 both have type 3.
            node.type = static_cast<MasteryType>(id % 12);
            node.masteryBonusDatas = {MasteryBonusData{1, "3"}, MasteryBonusData{2, "6"}};
            mastery->datas.push_back(node);
            auto saved = std::make_shared<MasteryNodeData>();
            saved->id = id;
            // Even ids are saved at level 1 and odd ids at level 2, the same two numbers that open
            // the bonus rows above.
            saved->level = 1 + id % 2;
            Pool::Get<MasterySaveData>()->dictMasteryNode.insert_or_assign(id, saved);
        }
        // The config and the saves go into the Pool before LoadScene, so a component that reads
        // them while the scene is being built already finds them.
        Pool::Set(mastery);
        for (int i = 0; i < 5; ++i) {
            auto card = std::make_shared<TraitSave>();
            // The types alternate 4, 5, 4, 5, 4 while the bonus climbs from 5 to 9, so type 4
            // holds 5, 7 and 9 and type 5 holds 6 and 8. Both types therefore have several cards
            // to add up.
            card->type = static_cast<TraitType>(4 + i % 2);
            card->bonus = 5 + i;
            Pool::Get<TraitSaveData>()->listTrait.push_back(card);
        }
        auto config = MakeConfig();
        // The lambda captures the local config by reference and fills this object's pointers, so
        // it has to run before the constructor returns. The benchmarks use those pointers straight
        // away, without a Step in between.
        world.LoadScene([&](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<EventController>();
            root->AddChild("Services")->AddComponent<ServicesController>();
            root->AddChild("Data")->AddComponent<DataController>(config);
            root->AddChild("GamePlay")->AddComponent<GamePlayGroup>();
            engine::Node* tapNode = root->AddChild("Tap");
            tapNode->AddComponent<TapController>();
            tapNode->AddComponent<AmmunitionMultiply>();
            engine::Node* playerNode = root->AddChild("PlayerBattle");
            player = playerNode->AddComponent<PlayerBattleController>();
            // The contributors share the node of the PlayerBattleController, as the fleet and
            // resource ones below share theirs: 12 factors and 5 point givers, 17 in all.
            for (int i = 0; i < 12; ++i) playerNode->AddComponent<BenchFactor>();
            for (int i = 0; i < 5; ++i) playerNode->AddComponent<BenchPoints>();
            engine::Node* fleetNode = root->AddChild("Fleet");
            fleet = fleetNode->AddComponent<FleetController>();
            fleetNode->AddComponent<MasteryFleetMultiply>();
            fleetNode->AddComponent<TraitFleetMultiply>();
            fleetNode->AddComponent<AmmunitionFleetMultiply>();
            engine::Node* resourcesNode = root->AddChild("Resources");
            resources = resourcesNode->AddComponent<GameResourcesController>();
            resourcesNode->AddComponent<MasteryResourceMultiply>();
        });
    }
};

void BM_UpStatsRebuild(benchmark::State& state) {
    engine::World world;
    StatsScene scene(world);
    for (auto _ : state) {
        // No frame is stepped in the loop, so the time covers what the raise runs before it
        // returns and nothing left for a later frame.
        Drovik::EventController::RaiseEvent(Drovik::EventName::GAMEPLAY_UP_STATS);
        // Only the pointer is kept from being optimised away; the stats behind it are not read
        // here.
        benchmark::DoNotOptimize(scene.player->playerInfo.get());
    }
}
BENCHMARK(BM_UpStatsRebuild)->Unit(benchmark::kMicrosecond);

// What the shooters and the offline reward ask of the fleet and resource aggregators.
void BM_FleetAndResourceQueries(benchmark::State& state) {
    engine::World world;
    StatsScene scene(world);
    // One iteration makes all four queries, so the reported time is their sum and not the cost of
    // one.
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.fleet->GetMergeShipDamge(3));
        benchmark::DoNotOptimize(scene.fleet->GetAircraftFlySpeed());
        benchmark::DoNotOptimize(scene.resources->GetExpPerCrystal());
        // The BigInteger argument is built anew in each iteration, so its construction is part of
        // the measured time.
        benchmark::DoNotOptimize(scene.resources->GetOfflineSilver(BigInteger(123456789)));
    }
}
BENCHMARK(BM_FleetAndResourceQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
