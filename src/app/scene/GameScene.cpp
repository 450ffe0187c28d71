/*
 * Builds the battle scene by running the scene steps in a fixed order and keeps the results in
 * slots of the world, so two worlds never share them. One slot holds a configuration waiting for
 * the next build, the other the record that the steps fill and the static getters read back.
 */
#include "app/scene/GameScene.h"

#include <memory>
#include <string>
#include <utility>

#include "app/scene/BuiltScene.h"
#include "app/scene/LevelReport.h"
#include "app/scene/SceneSteps.h"
#include "core/SceneOrder.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "state/GameConfig.h"

namespace Drovik {
namespace {

// A configuration handed over for the next build.
struct GivenConfig {
    std::shared_ptr<GameConfig> config;
};

// Broken rules are only logged: the scene stays built and playable in the order it got.
void CheckMemberOrder(const BuiltScene& built) {
    for (const SceneOrder::Rule& broken : SceneOrder::Broken(built.memberOrder))
        engine::Log::Error("GameScene: " + std::string(broken.first) + " must come before " +
                           std::string(broken.then) + ": " + std::string(broken.reason));
}

}  // namespace

void GameScene::UseConfig(engine::World& world, std::shared_ptr<GameConfig> config) {
    world.Local<GivenConfig>().config = std::move(config);
}

LevelReport* GameScene::Report(engine::World& world) { return world.Local<BuiltScene>().report.get(); }

ConsentController* GameScene::Consent(engine::World& world) { return world.Local<BuiltScene>().consent.get(); }

const std::vector<std::string>& GameScene::MemberOrder(engine::World& world) {
    return world.Local<BuiltScene>().memberOrder;
}

void GameScene::Build(engine::World& world) {
    BuiltScene& built = world.Local<BuiltScene>();
    // A second build in the same world would otherwise append its members to the previous walk
    // order.
    built = BuiltScene{};
    LoadCatalogues(world);
    // The exchange empties the slot, so a given configuration serves one build and the next reads
    // the tables again.
    const SceneTables tables = SceneSteps::LoadTables(std::exchange(world.Local<GivenConfig>().config, nullptr));
    // Templates take their sprites from the catalogues, so those are loaded first.
    RegisterTemplates(world, *tables.config);
    SceneSteps::AddModuleRoot(world);
    SceneSteps::AddServices(world, built);
    engine::Node* root = SceneSteps::AddControllers(world, built, tables);
    SceneSteps::AddBattle(*root, *tables.config);
    SceneSteps::AddScreens(*root);
    SceneSteps::AddAdsUI(*root);
    SceneSteps::AddSalvage(*root, *tables.config);
    SceneSteps::AddLevelFlow(*root, built);
    CheckMemberOrder(built);
}

}  // namespace Drovik
