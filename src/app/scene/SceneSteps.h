#pragma once
#include <string>

#include "app/scene/SceneTables.h"

#include "battle/TypeShip.h"

class EntityController;

namespace engine {
class Node;
class Templates;
class World;
}  // namespace engine

namespace Drovik {

class GameConfig;
class PrefabConfig;
struct BuiltScene;

/// The scene builder's steps, one file per group of things it builds. `GameScene::Build` runs
/// them in order; the members they add, in that order, are the event controller's walk.
namespace SceneSteps {

// Template names the members clone, shared by the templates and the members.
inline constexpr const char* TAP_BULLET = "Bullet/Tap";
inline constexpr const char* TAP_TRAIL = "Bullet/TapTrail";
inline constexpr const char* BURST_BULLET = "Bullet/Burst";
// The main ships' skills fire these.
inline constexpr const char* SKILL_BULLET = "Bullet/Skill";
// The effects service's sounds are copies of this template.
inline constexpr const char* AUDIO_SOURCE = "Audio/Source";
// One-shot effects play this long.
inline constexpr float EFFECT_SECONDS = 0.5f;
// The two falling crates the crate controller draws between.
inline constexpr const char* CRATE_GEM = "Crate/Gem";
inline constexpr const char* CRATE_GOLD = "Crate/Gold";

// Drawing order: the sea, islands, board tiles, ships, bullets, effects, crates, hit-point bars.
inline constexpr int SEA_ORDER = -20;
inline constexpr int ISLAND_ORDER = -10;
inline constexpr int BOARD_ORDER = -5;
inline constexpr int SHIP_ORDER = 10;
inline constexpr int BULLET_ORDER = 20;
inline constexpr int EFFECT_ORDER = 25;
inline constexpr int CRATE_ORDER = 27;
inline constexpr int HP_BAR_ORDER = 30;

/// Draws `root` with the catalogue's sprite of that name; an entity on it takes the renderer
/// as its main sprite. (SceneTemplates.cpp)
void SetSprite(engine::Node& root, const std::string& spriteName, int sortingOrder);

// --- template parts (SceneTemplates.cpp), shared by the battle's and the expeditions' templates

/// A damageable ship: tag and layer of its side, a hit box, a hit-point bar (a boss's feeds the
/// HUD), its picture.
EntityController* Ship(engine::Node& root, const std::string& tag, const char* layer, TypeShip type,
                       const std::string& spriteName);
/// The object of a ship's state machine, its handlers, fighter and target feed.
engine::Node* Character(engine::Node& root);
/// A ranged enemy's character: it closes in on the nearest ship and fires `bullet` at what is in
/// range.
engine::Node* RangedCharacter(engine::Node& root, const std::string& bullet);
/// The bullet template at `index` of the list, or the last one the list has.
std::string BulletOf(const PrefabConfig& prefabs, size_t index);
/// The expeditions' opponents: the gem boss, the crystal ship, the hydra, and the siege base
/// with its guns. (SceneExpeditions.cpp)
void RegisterExpeditions(engine::Templates& templates, const PrefabConfig& prefabs);
/// The siege base's template, which the trait controller clones.
inline constexpr const char* SIEGE_BASE = "Expedition/SiegeBase";

// --- configuration (SceneConfiguration.cpp); the catalogues are `GameScene::LoadCatalogues`

/// The game's tables (`given`, when the caller read them already) and the provision table from
/// the data folder.
SceneTables LoadTables(std::shared_ptr<GameConfig> given = nullptr);

// --- templates: `GameScene::RegisterTemplates` (SceneTemplates.cpp)

// --- services and controllers (SceneControllers.cpp)

/// The module kit's root with the notification component beneath it; first of the roots, so
/// its frame rate and log filter hold before anything else wakes.
void AddModuleRoot(engine::World& world);

/// The persistent services, first in the walk: they outlive scene loads.
void AddServices(engine::World& world, BuiltScene& built);
/// The event controller and its members with their stat contributors; answers its object,
/// the parent of everything built after it.
engine::Node* AddControllers(engine::World& world, BuiltScene& built, const SceneTables& tables);
/// The members that follow a level's end on the screens and in the report; last in the walk.
void AddLevelFlow(engine::Node& root, BuiltScene& built);

// --- battle group (SceneBattle.cpp)

/// The battle: the game mode, the camera, the anchors, the merge board and the first islands.
void AddBattle(engine::Node& root, const GameConfig& config);

// --- UI and screens (SceneScreens.cpp)

/// The UI root with its canvas, the battle HUD and the level screens, and the event system.
void AddScreens(engine::Node& root);

/// The screen-sized canvas a UI root is laid out on, in the units of a 1080 × 1920 portrait
/// screen: the battle's and the salvage HUD's.
void UiCanvas(engine::Node& uiNode);

// --- advertising UI (SceneAds.cpp)

/// The banner spacer, with the battle view lifted above it, the toasts and the no-ads popup;
/// after the screens, so they draw on top.
void AddAdsUI(engine::Node& root);

// --- the salvage mode (SceneSalvage.cpp)

/// The salvage mode's group with its camera, background, launchers, layouts and item
/// templates, its HUD on a canvas of its own, and the battle HUD's button that enters it.
void AddSalvage(engine::Node& root, const GameConfig& config);

}  // namespace SceneSteps
}  // namespace Drovik
