// The scene builder's battle group: a portrait field under an orthographic camera, the enemies
// coming from above, the main ship in front of the fleet, and the merge board behind it at the
// bottom. Ships in range stop short of their target, so a boss halts above the main ship and
// never over the board.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "app/scene/SceneSteps.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/SplineComputer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "features/crate/CrateController.h"
#include "modes/AircraftSlot.h"
#include "modes/CameraShake.h"
#include "modes/GameModeManager.h"
#include "modes/GamePlayGroup.h"
#include "state/EquippedItem.h"
#include "state/GameConfig.h"
#include "ui/BackgroundAnim.h"
#include "ui/IslandPattern.h"

namespace Drovik {

using namespace SceneSteps;

namespace {

constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
constexpr float VIEW_HALF_HEIGHT = GameScene::VIEW_HALF_HEIGHT;
// World y of the main ship, and of the merge board's front row and the rows behind it.
constexpr float MAIN_SHIP_Y = -2.2f;
constexpr float BOARD_FRONT_Y = -4.5f;
constexpr float BOARD_ROW_GAP = 1.25f;
constexpr int BOARD_COLUMNS = 5;
// Where the first background's islands lie: off the boss's and the main ship's lane.
constexpr engine::Vector3 ISLAND_PLACE{-2.9f, 4.6f, 0};
// The flight paths: loops around the middle of the field, each slot's a little wider and
// taller than the one before, so the aircraft keep apart and on screen.
constexpr float FLIGHT_CENTRE_Y = -0.5f;
constexpr float FLIGHT_HALF_WIDTH = 2.4f;
constexpr float FLIGHT_HALF_HEIGHT = 1.2f;
constexpr float FLIGHT_GROWTH = 0.35f;
constexpr int FLIGHT_POINTS = 8;
// The drifting island's template.
constexpr const char* DRIFTING_ISLAND = "Island/Drifting";
// The sea is a screen of water, a little larger so a camera shake shows no edge.
constexpr float SEA_SCALE = 1.08f;

void AddCamera(engine::Node& battle, GamePlayGroup& group, GameModeManager& modes) {
    // The rig lowers the view above the advertisement banner; the camera shakes inside it.
    engine::Node* cameraNode = battle.AddChild("CameraRig")->AddChild("Main Camera");
    cameraNode->transform().SetPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = VIEW_HALF_HEIGHT;
    camera->backgroundColor = engine::Color{0.16f, 0.38f, 0.6f, 1.0f};
    camera->SetMain();
    cameraNode->AddComponent<CameraShake>();
    group.mainCamera = camera;
    modes.mainCam = cameraNode;
}

void AddAnchors(engine::Node& battle, GamePlayGroup& group) {
    group.mainShip = battle.AddChild("MainShip");
    group.mainShip->transform().SetPosition({0, MAIN_SHIP_Y, 0});
    group.enemyGroup = battle.AddChild("Enemies");
    group.shipGroup = battle.AddChild("Ships");
    group.aircraftGroup = battle.AddChild("Aircraft");
    group.baseSiegeGroup = battle.AddChild("BaseSiege");
}

/// Three rows of five slots behind the main ship, the first row nearest to it.
void AddMergeSlots(GamePlayGroup& group) {
    const float halfWidth = VIEW_HALF_HEIGHT * PORTRAIT_ASPECT;
    for (int slot = 0; slot < GameScene::MERGE_SLOTS; ++slot) {
        engine::Node* place = group.shipGroup->AddChild("Slot" + std::to_string(slot));
        const float x = -halfWidth * 0.8f + static_cast<float>(slot % BOARD_COLUMNS) * (halfWidth * 0.4f);
        const float y = BOARD_FRONT_Y - static_cast<float>(slot / BOARD_COLUMNS) * BOARD_ROW_GAP;
        place->transform().SetPosition({x, y, 0});
        group.mergeShipTrans.emplace_back(place);
    }
}

/// One closed loop per aircraft slot, the slot's path.
void AddFlightSlots(engine::Node& battle, GamePlayGroup& group) {
    engine::Node* flights = battle.AddChild("FlightSlots");
    for (int slot = 0; slot < EquippedItem::AIRCRAFT_SLOTS; ++slot) {
        engine::Node* place = flights->AddChild("Flight" + std::to_string(slot));
        place->transform().SetPosition({0, FLIGHT_CENTRE_Y, 0});
        auto* path = place->AddComponent<engine::SplineComputer>();
        path->closed = true;
        const float grow = 1 + FLIGHT_GROWTH * static_cast<float>(slot);
        std::vector<engine::Vector3> points;
        for (int i = 0; i < FLIGHT_POINTS; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / FLIGHT_POINTS;
            points.push_back({std::cos(angle) * FLIGHT_HALF_WIDTH * std::min(grow, 1.6f),
                              std::sin(angle) * FLIGHT_HALF_HEIGHT * grow, 0});
        }
        path->SetPoints(std::move(points));
        auto* flight = place->AddComponent<AircraftSlot>();
        flight->splineComputer = path;
        group.aircraftSlots.emplace_back(flight);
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

/// The background holder with the first background's islands; a won level fades in the next.
void AddBackground(engine::Node& battle, const GameConfig& config, GamePlayGroup& group, GameModeManager& modes) {
    engine::Node* holder = battle.AddChild("Background");
    holder->transform().SetPosition(ISLAND_PLACE);
    auto* anim = holder->AddComponent<BackgroundAnim>();
    anim->bgHolder = holder;
    group.bgAnim = anim;
    modes.bgMain = holder;
    if (config.islandSpriteData.empty()) return;
    const std::string& background = config.islandSpriteData.front().bgPrefab;
    engine::Templates& templates = battle.world().templates();
    if (templates.Has(background)) templates.Instantiate(background, holder);
}

/// One island that drifts through the battle now and then, dressed from the current background.
void AddDriftingIslands(engine::Node& battle, GamePlayGroup& group) {
    engine::Templates& templates = battle.world().templates();
    templates.Register(DRIFTING_ISLAND, [](engine::Node& root) {
        auto* drift = root.AddComponent<IslandPattern>();
        engine::Node* picture = root.AddChild("Island");
        SetSprite(*picture, "island", ISLAND_ORDER);
        drift->listSprIsland.emplace_back(picture->GetComponent<engine::SpriteRenderer>());
    });
    group.listIslandPattern = {DRIFTING_ISLAND};
}

/// Open water under everything, centred on the camera.
void AddSea(engine::Node& battle) {
    engine::Node* sea = battle.AddChild("Sea");
    sea->transform().SetLocalScale({SEA_SCALE, SEA_SCALE, 1});
    SetSprite(*sea, "sea", SEA_ORDER);
}

/// The crates fall inside the battle group, so they go with it when the salvage mode hides it.
void AddCrates(engine::Node& battle) {
    battle.AddChild("Crates")->AddComponent<CrateController>()->cratePrefabs = {CRATE_GEM, CRATE_GOLD};
}

}  // namespace

void SceneSteps::AddBattle(engine::Node& root, const GameConfig& config) {
    auto* modes = root.AddChild("GameMode")->AddComponent<GameModeManager>();
    engine::Node* battle = root.AddChild("GamePlay");
    auto* group = battle->AddComponent<GamePlayGroup>();
    AddCamera(*battle, *group, *modes);
    AddSea(*battle);
    AddAnchors(*battle, *group);
    AddMergeSlots(*group);
    AddBoardTiles(*battle, group->mergeShipTrans);
    AddFlightSlots(*battle, *group);
    AddBackground(*battle, config, *group, *modes);
    AddDriftingIslands(*battle, *group);
    AddCrates(*battle);
}

}  // namespace Drovik
