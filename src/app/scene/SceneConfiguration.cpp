// The scene builder's configuration: the catalogues and the tables from the data folder.
#include "app/scene/GameScene.h"
#include "app/scene/SceneSteps.h"
#include "engine/AnimatorCatalog.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SkeletonCatalog.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "features/provision/ProvisionConfig.h"
#include "state/ConfigLoader.h"
#include "state/GameConfig.h"

namespace Drovik {

// Fills the world's sprite, skeleton and animator catalogues, each from its own file. A missing
// file is logged and the others are still read, so the build goes on with that catalogue not
// loaded.
void GameScene::LoadCatalogues(engine::World& world) {
    if (auto text = engine::Resources::LoadText("sprites.json"))
        world.Local<engine::SpriteCatalog>().Load(*text, "sprites.json");
    else engine::Log::Error("GameScene: sprites.json is missing; ships are drawn without pictures");
    if (auto text = engine::Resources::LoadText("skeletons.json"))
        world.Local<engine::SkeletonCatalog>().Load(*text, "skeletons.json");
    else engine::Log::Error("GameScene: skeletons.json is missing");
    if (auto text = engine::Resources::LoadText("animators.json"))
        world.Local<engine::AnimatorCatalog>().Load(*text, "animators.json");
    else engine::Log::Error("GameScene: animators.json is missing");
}

// A null argument means the configuration is read from the data folder. A given one replaces only
// that part: the provision table comes from the loader in both cases, so a caller with its own
// configuration still depends on that table.
SceneTables SceneSteps::LoadTables(std::shared_ptr<GameConfig> given) {
    ConfigLoader loader;
    SceneTables tables;
    tables.config = given ? std::move(given) : loader.Load();
    tables.provision = loader.LoadTable<ProvisionConfig>(ConfigLoader::PROVISION);
    return tables;
}

}  // namespace Drovik
