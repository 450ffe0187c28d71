/*
 * Times repeated ReloadAccessoriesEffect calls on a small scene built by hand. The config mixes
 * two invented base stats with the shipped accessory and aircraft tables, and the scene is loaded
 * around it. After one step the aircraft go into the group and the accessories are equipped, since
 * both need the components that the scene creates. All of that stays outside the timed loop, and
 * two resulting bonuses are reported after it.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/AircraftController.h"
#include "battle/EntityController.h"
#include "core/EventController.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "features/accessories/AccessoriesConfig.h"
#include "features/accessories/AccessoriesController.h"
#include "features/accessories/AccessoryComponents.h"
#include "features/aircraft/AircraftConfig.h"
#include "modes/GamePlayGroup.h"
#include "modes/TapController.h"
#include "modes/TapDamgeConfig.h"
#include "services/ServicesController.h"
#include "state/ConfigLoader.h"
#include "state/ContributorOrder.h"
#include "state/DataConfig.h"
#include "state/DataController.h"
#include "state/FleetController.h"
#include "state/GameConfig.h"
#include "state/MergeShipConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerShipConfig.h"
#include "state/UpgradeConfig.h"

namespace {

// Re-applying seven equipped accessories (one per kind, every refresh kind among them) with
// five aircraft in the slots: each effect recounts the aircraft, re-reads its level row of
// the shipped table and raises its refresh, and every "GamePlay.UP_STATS" rebuilds the stats
// through the game's own contributors.
void BM_ReloadAccessoriesEffect(benchmark::State& state) {
    using namespace Drovik;
    engine::World world;
    world.logSinks().SetStderr(false);
    auto config = std::make_shared<GameConfig>();
    config->dataConfig = std::make_shared<DataConfig>();
    // Base stats are made up here, attack 10 and health 100, so they do not move when the shipped
    // upgrade table is rebalanced.
    config->dataConfig->statConfig = std::make_shared<UpgradeConfig>();
    StatsData atk;
    atk.type = TypeUpgrade::Atk;
    atk.initValue = 10;
    StatsData hp;
    hp.type = TypeUpgrade::HP;
    hp.initValue = 100;
    config->dataConfig->statConfig->statsData = {atk, hp};
    // This config and the next two keep their default contents; only the accessory and aircraft
    // tables come from the data folder.
    config->dataConfig->playerShipConfig = std::make_shared<PlayerShipConfig>();
    config->mergeShipConfig = std::make_shared<MergeShipConfig>();
    config->tapDamgeConfig = std::make_shared<TapDamgeConfig>();
    ConfigLoader loader(ConfigLoader::FromFolder(TIDEWAR_DATA_DIR));
    config->dataConfig->accessoriesConfig = loader.LoadTable<AccessoriesConfig>(ConfigLoader::ACCESSORIES);
    config->dataConfig->aircraftConfig = loader.LoadTable<AircraftConfig>(ConfigLoader::AIRCRAFT);

    // Both pointers are filled by the scene lambda through its reference captures and are used
    // after the load. They point at components inside the world, so they must not outlive it.
    AccessoriesController* owner = nullptr;
    GamePlayGroup* group = nullptr;
    world.LoadScene([&](engine::World& w) {
        RegisterAccessoryTemplates(w.templates());
        engine::Node* root = w.CreateNode("EventController");
        root->AddComponent<EventController>();
        root->AddChild("Services")->AddComponent<ServicesController>();
        root->AddChild("Data")->AddComponent<DataController>(config);
        group = root->AddChild("GamePlay")->AddComponent<GamePlayGroup>();
        root->AddChild("Tap")->AddComponent<TapController>();
        owner = root->AddChild("Accessories")->AddComponent<AccessoriesController>();
        engine::Node* playerNode = root->AddChild("PlayerBattle");
        playerNode->AddComponent<PlayerBattleController>();
        engine::Node* fleetNode = root->AddChild("Fleet");
        fleetNode->AddComponent<FleetController>();
        // The game's own contributors, as the scene places them.
        for (ContributorOrder::Kind kind : ContributorOrder::PLAYER_FACTORS) ContributorOrder::Add(*playerNode, kind);
        for (ContributorOrder::Kind kind : ContributorOrder::PLAYER_POINTS) ContributorOrder::Add(*playerNode, kind);
        for (ContributorOrder::Kind kind : ContributorOrder::FLEET) ContributorOrder::Add(*fleetNode, kind);
    });
    // The step runs before the slots are cleared, so anything the first frame puts there is
    // dropped and exactly five aircraft remain.
    world.Step(1.0 / 60);
    // Aircraft 0 to 4 of the shipped catalogue: fighter, helicopter, bomber, stealth fighter,
    // patrol drone.
    group->aircrafts.clear();
    for (int32_t aircraftId = 0; aircraftId < 5; ++aircraftId) {
        engine::Node* node = world.CreateNode("Aircraft");
        auto* entity = node->AddComponent<EntityController>();
        // The id is set before AircraftController joins the node, so the controller can find it
        // from the moment it is added.
        entity->id = aircraftId;
        node->AddComponent<AircraftController>();
        group->aircrafts.emplace_back(entity);
    }
    for (int32_t id : {1, 7, 9, 14, 18, 22, 26}) {
        // Each kind owns four consecutive ids, counted from 1. Id 7 gives (7 - 1) / 4 = 1 and id
        // 26 gives 25 / 4 = 6, so the seven ids cover kinds 0 to 6 once each.
        const auto type = static_cast<AccessoriesType>((id - 1) / 4);
        // The accessory is recorded as obtained before it is equipped under the same id and kind.
        owner->saveData->listObtainedAccessories.emplace_back(id, 50, type);
        owner->EquipAccessory(id, type);
    }
    for (auto _ : state) {
        owner->ReloadAccessoriesEffect();
        // Reading the bonus through DoNotOptimize keeps the compiler from treating the result as
        // unused.
        benchmark::DoNotOptimize(owner->saveData->hpBonus);
    }
    // What the counting effects found, so a run shows they counted the aircraft.
    state.counters["hpBonus"] = static_cast<double>(owner->saveData->hpBonus.ToInt64());
    state.counters["fighterJetBonus"] = owner->saveData->fighterJetBonus;
}
BENCHMARK(BM_ReloadAccessoriesEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
