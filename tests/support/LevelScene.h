/*
 * Builds a level world in its constructor, then lets a test drive it frame by frame. The config
 * tables and node templates go in first, so they exist before any component of the loaded scene
 * runs. The load callback fills the raw pointers through which a test reaches the controllers.
 * From there StepUntil advances time, LiveEnemies and Kill act on the wave controller's enemy
 * list, and ClearWave joins the three to play a wave through.
 */
#pragma once
// A small main-level scene: event controller with an event recorder, optionally the game controller,
// the wave controller, the battle group with camera and anchors, the UI screens, and tables of
// one enemy, one boss (with two escort points) and one player ship.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventParam.h"
#include "core/IController.h"
#include "core/IEventListener.h"
#include "core/Pool.h"
#include "core/TemplateHelper.h"
#include "core/_BaseBehaviour.h"
#include "engine/Camera.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/BossFleetController.h"
#include "modes/EnemyConfig.h"
#include "modes/GameController.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveConfig.h"
#include "modes/WaveController.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "state/PlayerShipConfig.h"
#include "state/PrefabConfig.h"
#include "support/EventRecorder.h"
#include "ui/ScreenUI.h"
#include "ui/UIGroup.h"


// The boss and enemy ids are both 1 because SetUpTables stores a single entry with that id in each
// table. Row(3, 5) gives id 3, level 3 and five enemies.
inline Drovik::WaveData Row(int32_t id, int32_t enemyCount) {
    Drovik::WaveData row;
    row.id = id;
    row.level = id;
    row.stage = 1;
    row.enemyCount = enemyCount;
    row.bossId = 1;
    row.bossFleet = 2;
    row.bossHp = "500";
    row.enemyHp = "10";
    row.enemyId = 1;
    return row;
}

class LevelScene {
public:
    /// Adds to the scene, under the event controller's node, once the rest is built.
    using Extra = std::function<void(LevelScene& scene, engine::Node& root)>;

    /// `withGameController`: the game controller runs the level loop from its start step.
    explicit LevelScene(std::vector<Drovik::WaveData> rows, bool withGameController = false, uint32_t seed = 7,
                        Extra extra = {}) {
        world.logSinks().SetStderr(false);
        // Seeded before the scene is built, so random draws made during loading repeat from run to
        // run as well.
        world.random().InitState(seed);
        SetUpTables(std::move(rows));
        SetUpTemplates();
        // `extra` is captured by copy, so the callback holds its own function rather than a
        // reference to the constructor's parameter.
        world.LoadScene([this, withGameController, extra](engine::World& w) {
            engine::Node* root = w.CreateNode("EventController");
            root->AddComponent<Drovik::EventController>();
            events = root->AddChild("Events")->AddComponent<EventRecorder>();
            if (withGameController) game = root->AddChild("Game")->AddComponent<Drovik::GameController>();
            waves = root->AddChild("Waves")->AddComponent<Drovik::WaveController>();

            engine::Node* battle = root->AddChild("GamePlay");
            group = battle->AddComponent<Drovik::GamePlayGroup>();
            camera = battle->AddChild("Camera")->AddComponent<engine::Camera>();
            // Half the visible height: the view reaches 10 units above and below the camera.
            camera->orthographicSize = 10;
            group->mainCamera = camera;
            group->enemyGroup = battle->AddChild("Enemies");
            group->mainShip = battle->AddChild("MainShip");

            engine::Node* uiNode = root->AddChild("UI");
            ui = uiNode->AddComponent<Drovik::UIGroup>();
            // Registered by the root under their classes when the scene starts.
            uiNode->AddChild("InGame")->AddComponent<Drovik::ScreenInGame>();
            uiNode->AddChild("Win")->AddComponent<Drovik::ScreenLevelWin>();
            uiNode->AddChild("Lose")->AddComponent<Drovik::ScreenLevelLose>();
            // Comes last so the hook finds every pointer of the scene set, `game` included if it
            // was asked for. An empty function tests false and is skipped, as calling it would
            // throw.
            if (extra) extra(*this, *root);
        });
    }

    // `seconds` is the length of one frame, not the total: Step(3, 0.5) advances 1.5 seconds.
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    /// Steps until `done` or `maxSeconds` of real time.
    template <class F>
    bool StepUntil(F done, double maxSeconds = 30) {
        // The budget counts simulated frame time, not the clock: the default 30 allows about 1800
        // frames. The condition is tested before each step, so one that already holds costs no
        // frame.
        for (double t = 0; t < maxSeconds; t += 1.0 / 60) {
            if (done()) return true;
            Step();
        }
        // Tests once more after the last step, so a condition met on the final frame still counts.
        return done();
    }

    // Returns a separate list, so a caller can kill while looping even if the controller's own
    // list changes. Entries whose reference gives null are left out.
    std::vector<EntityController*> LiveEnemies() const {
        std::vector<EntityController*> out;
        for (const auto& ref : waves->enemies)
            if (EntityController* e = ref.get()) out.push_back(e);
        return out;
    }
    /// Sinks an enemy the way the battle does: death, then recycling.
    static void Kill(EntityController* entity) {
        // Death runs first, while the entity is still in place; after recycling, the node may no
        // longer be used as this enemy.
        entity->OnDie();
        Drovik::TemplateHelper::Destroy(entity->node());
    }
    /// Kills every enemy of the wave as it comes, until the wave count moves past `wave`.
    void ClearWave(int32_t wave) {
        // The condition does the killing itself, so newly spawned enemies go on every frame before
        // the wave number is compared. It also returns when StepUntil's time limit runs out, so a
        // test that depends on the change should check `curWave`.
        StepUntil([&] {
            for (EntityController* e : LiveEnemies()) Kill(e);
            return waves->curWave != wave;
        });
    }

    engine::World world;
    EventRecorder* events = nullptr;
    // Stays null unless the scene was built with `withGameController`.
    Drovik::GameController* game = nullptr;
    Drovik::WaveController* waves = nullptr;
    Drovik::GamePlayGroup* group = nullptr;
    Drovik::UIGroup* ui = nullptr;
    engine::Camera* camera = nullptr;

private:
    void SetUpTables(std::vector<Drovik::WaveData> rows) {
        auto config = std::make_shared<Drovik::GameConfig>();
        config->waveConfig = std::make_shared<Drovik::WaveConfig>();
        config->waveConfig->waveData = std::move(rows);
        config->dataConfig = std::make_shared<Drovik::DataConfig>();
        config->dataConfig->enemyConfig = std::make_shared<Drovik::EnemyConfig>();
        // The same entry, with only its id set, serves as enemy and as boss; push_back copies it
        // into each table.
        Drovik::EnemyShip enemy;
        enemy.id = 1;
        config->dataConfig->enemyConfig->enemies.push_back(enemy);
        config->dataConfig->enemyConfig->bosses.push_back(enemy);
        config->dataConfig->playerShipConfig = std::make_shared<Drovik::PlayerShipConfig>();
        Drovik::PlayerShipData ship;
        ship.id = 1;
        config->dataConfig->playerShipConfig->shipData.push_back(ship);
        config->prefabConfig = std::make_shared<Drovik::PrefabConfig>();
        // These names have to match the ones registered in SetUpTemplates, letter for letter.
        config->prefabConfig->meleeEnemyPrefab = "Enemy/Melee";
        config->prefabConfig->rangeEnemyPrefab = "Enemy/Range";
        config->prefabConfig->bossPrefab = "Boss";
        config->prefabConfig->shipPrefab = {"Ship/1"};
        // Pool::Set is static, so the tables are shared state rather than a member of this scene;
        // setting another GameConfig there is how a different scene supplies its own.
        Drovik::Pool::Set(config);
    }

    void SetUpTemplates() {
        // Shared base of all four templates. The builders below capture it by value because they
        // can run after this function has returned, when a reference to the local would dangle.
        auto entity = [](engine::Node& root, const std::string& tag) {
            root.SetTag(tag);
            auto* e = root.AddComponent<EntityController>();
            e->hpController = root.AddChild("HP")->AddComponent<HPBar>();
            return e;
        };
        world.templates().Register("Enemy/Melee", [entity](engine::Node& root) { entity(root, "Enemy"); });
        world.templates().Register("Enemy/Range", [entity](engine::Node& root) { entity(root, "Enemy"); });
        world.templates().Register("Boss", [entity](engine::Node& root) {
            entity(root, "Enemy");
            auto* fleet = root.AddComponent<Drovik::BossFleetController>();
            // Two escort points, matching the `bossFleet` of 2 that Row writes.
            fleet->listTrans = {root.AddChild("Escort0"), root.AddChild("Escort1")};
        });
        world.templates().Register("Ship/1", [entity](engine::Node& root) { entity(root, "Player"); });
    }
};
