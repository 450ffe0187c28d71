// The scene builder's battle group: a portrait field under an orthographic camera, the main
// ship low in it, the enemies coming from above, the merge board in front of the main ship.
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/SceneSteps.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "modes/CameraShake.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlayGroup.h"
#include "state/GameConfig.h"

namespace Drovik {

using namespace SceneSteps;

namespace {

constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
constexpr float VIEW_HALF_HEIGHT = GameScene::VIEW_HALF_HEIGHT;

void AddCamera(engine::Node& battle, GamePlayGroup& group) {
    engine::Node* cameraNode = battle.AddChild("Main Camera");
    cameraNode->transform().SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->backgroundColor = engine::Color{0.16f, 0.38f, 0.6f, 1.0f};
    camera->SetMain();
    cameraNode->AddComponent<CameraShake>();
    group.mainCamera = camera;
}

void AddAnchors(engine::Node& battle, GamePlayGroup& group) {
    group.mainShip = battle.AddChild("MainShip");
    group.mainShip->transform().SetPosition({0, -VIEW_HALF_HEIGHT * 0.6f, 0});
    group.enemyGroup = battle.AddChild("Enemies");
    group.shipGroup = battle.AddChild("Ships");
    group.aircraftGroup = battle.AddChild("Aircraft");
    group.baseSiegeGroup = battle.AddChild("BaseSiege");
}

/// Three rows of five slots under the ships' anchor.
void AddMergeSlots(GamePlayGroup& group) {
    const float halfWidth = VIEW_HALF_HEIGHT * PORTRAIT_ASPECT;
    for (int slot = 0; slot < GameScene::MERGE_SLOTS; ++slot) {
        engine::Node* place = group.shipGroup->AddChild("Slot" + std::to_string(slot));
        const float x = -halfWidth * 0.8f + (slot % 5) * (halfWidth * 0.4f);
        const float y = -VIEW_HALF_HEIGHT * 0.35f + (slot / 5) * 1.4f;
        place->transform().SetPosition({x, y, 0});
        group.mergeShipTrans.emplace_back(place);
    }
}

/// A faint tile under each slot of the merge board, so the board reads as one while empty. The
/// tiles live apart from the slots: a slot with a child counts as taken.
void AddBoardTiles(engine::Node& battle, const std::vector<engine::Ref<engine::Node>>& slots) {
    engine::Node* board = battle.AddChild("MergeBoard");
    for (size_t i = 0; i < slots.size(); ++i) {
        const engine::Node* slot = slots[i].get();
        if (!slot) continue;
        engine::Node* tile = board->AddChild("Tile" + std::to_string(i));
        tile->transform().SetPosition(slot->transform().position());
        SetSprite(*tile, "merge_slot", BOARD_ORDER);
    }
}

/// The first background's islands.
void AddIslands(engine::Node& battle, const GameConfig& config) {
    if (config.islandSpriteData.empty()) return;
    const std::string& background = config.islandSpriteData.front().bgPrefab;
    engine::Templates& templates = battle.world().templates();
    if (templates.Has(background)) templates.Instantiate(background, &battle);
}

}  // namespace

void SceneSteps::AddBattle(engine::Node& root, const GameConfig& config) {
    root.AddChild("GameMode")->AddComponent<GameModeManager>();
    engine::Node* battle = root.AddChild("GamePlay");
    auto* group = battle->AddComponent<GamePlayGroup>();
    AddCamera(*battle, *group);
    AddAnchors(*battle, *group);
    AddMergeSlots(*group);
    AddBoardTiles(*battle, group->mergeShipTrans);
    AddIslands(*battle, config);
}

}  // namespace Drovik
