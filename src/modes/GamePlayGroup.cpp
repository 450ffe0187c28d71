/*
 * Runs one level of the battle scene, from the fresh main ship to the step that decides it.
 * SetNewLevel clears the old ship, raises the wave event, builds the equipped ship and starts the
 * islands; from then on CheckLose and the countdown in Update look for a loss. Both offer the loss
 * to EndExpedition first and turn to SetGameOver only when no expedition runs. SetGameOver is
 * guarded by the shared isGameOver flag, stops the islands and raises the win or lose event. Start
 * has to store the camera's resting size and position before CameraZoomEffect can return to them.
 */
#include "modes/GamePlayGroup.h"

#include "battle/EntityController.h"
#include "battle/HPBar.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "core/Tags.h"
#include "core/TemplateHelper.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ease.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "modes/LoseType.h"
#include "modes/WaveController.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/DateTimeSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerShipConfig.h"
#include "state/PrefabConfig.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "modes/CameraShake.h"
#include "modes/GameModeManager.h"
#include "ui/BackgroundAnim.h"
#include "ui/IslandPattern.h"
#include "ui/UIGroup.h"

namespace Drovik {

void GamePlayGroup::LocateGroup() { Pool::Set<GamePlayGroup>(this); }

void GamePlayGroup::Start() {
    LoadMergeShip();
    LoadAircaftsEquipped();
    if (engine::Camera* camera = mainCamera.get()) {
        // Taken once here and not in CameraZoomEffect, because a zoom started during another one
        // would take the zoomed view as the place to return to.
        m_mainCamSize = camera->orthographicSize;
        m_mainCamPos = camera->node()->transform().position();
    }
    if (GameModeManager* modes = GameMode()) modes->SetNewMode(GamePlayMode::Main);
}

bool GamePlayGroup::IsWin() const {
    ScreenUI* top = GameState.get();
    if (!top) return false;
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui && top == ui->ScreenLevelWin();
}

void GamePlayGroup::SetNewLevel(int32_t /*level*/) {
    OnResetAll();
    // The first wave starts before the new main ship exists.
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
    LoadPlayerShipData();
    // A countdown left over from the last level must not end this one.
    isCountingBossTime = false;
    StartIslandSpawn();
}

void GamePlayGroup::OnResetAll() {
    if (EntityController* current = ship.get()) TemplateHelper::Destroy(current->node());
    // Cleared so that CheckLose finds no ship and LoadPlayerShipData sees no previous one.
    ship = nullptr;
}

void GamePlayGroup::LoadPlayerShipData() {
    // Remembered so that the old ship goes only after the new one has been tried. Called from
    // SetNewLevel it is already null; on a direct call the old ship leaves even when no new one
    // could be built, and ship then stays null.
    EntityController* previous = ship.get();
    ship = nullptr;
    if (engine::Node* holder = mainShip.get()) holder->SetActive(true);
    auto config = Config();
    const std::string prefab = EquippedShipPrefab();
    // Read after EquippedShipPrefab, which may have replaced the saved id; read earlier, the row
    // would belong to the ship that has no template.
    const int32_t shipId = BattleData()->equippedItem.shipId;
    engine::Node* instance = prefab.empty() ? nullptr : TemplateHelper::Clone(prefab, mainShip.get());
    if (instance) {
        instance->transform().SetLocalPosition({});
        if (auto* entity = instance->GetComponent<EntityController>()) {
            ship = entity;
            const PlayerShipData* row = config->dataConfig && config->dataConfig->playerShipConfig
                                            ? config->dataConfig->playerShipConfig->GetPlayerShipData(shipId)
                                            : nullptr;
            // The id has to be in place before InitStats runs. Without a row the clone keeps the
            // id it came with.
            if (row) entity->id = row->id;
            else engine::Log::Error("GamePlayGroup: no player ship row " + std::to_string(shipId));
            entity->InitStats();
        } else {
            engine::Log::Error("GamePlayGroup: the player ship template has no EntityController");
        }
    }
    if (previous && previous != ship.get()) previous->DestroyMe();
}

std::string GamePlayGroup::EquippedShipPrefab() {
    const PrefabConfig* prefabs = Config()->prefabConfig.get();
    if (!prefabs) return {};
    auto battle = BattleData();
    const int32_t saved = battle->equippedItem.shipId;
    const std::string prefab = prefabs->GetShipPrefab(saved);
    if (!prefab.empty() && world().templates().Has(prefab)) return prefab;
    constexpr int32_t FIRST_SHIP = 1;
    const std::string first = prefabs->GetShipPrefab(FIRST_SHIP);
    // Ship 1 is the one that failed, or it has no name in the table. The name goes back as it is,
    // and an empty one makes LoadPlayerShipData skip the clone.
    if (saved == FIRST_SHIP || first.empty()) return prefab;
    // A save from another table, or a damaged one: without a flagship no level is ever decided.
    engine::Log::Error("GamePlayGroup: no flagship template for the saved ship " + std::to_string(saved) +
                       "; the first flagship is equipped");
    battle->equippedItem.shipId = FIRST_SHIP;
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    return first;
}

void GamePlayGroup::CheckLose() {
    EntityController* current = ship.get();
    HPBar* bar = current ? current->hpController.get() : nullptr;
    if (!bar || !bar->isDie()) return;
    // An expedition has its own ending: true means it was dealt with, and the level's game-over
    // step must not run as well.
    if (EndExpedition(LoseType::Dead)) return;
    SetGameOver(false, SUNK_DELAY, EventParam(this, LoseType::Dead));
}

void GamePlayGroup::SetGameOver(bool isWin, float delay, EventParam param) {
    auto game = Game();
    if (game->isGameOver) return;
    // Set before the win or lose event goes out, so a handler that reports another result is
    // turned away by the check above.
    game->isGameOver = true;
    StopIslandSpawn();
    if (isWin) {
        // SpawnIsland picks its art by this index too, so islands spawned after a win come from
        // the next set.
        game->BgIndex += 1;
        if (BackgroundAnim* background = bgAnim.get()) background->BackgroundChange();
    } else engine::Time::SetTimeScale(LOSE_TIME_SCALE, "GamePlayGroup");
    const std::string_view name = isWin ? EventName::GAMEPLAY_LEVEL_WIN : EventName::GAMEPLAY_LEVEL_LOSE;
    // Real time, because a loss has just slowed the game to a tenth: in the 2 real seconds of
    // SUNK_DELAY only 0.2 s of battle pass. Counted in game time the wait would last 20 s.
    if (delay > 0) EventController::RaiseEventDelayRealtime(delay, name, param);
    else EventController::RaiseEvent(name, param);
}

void GamePlayGroup::ChangeBackgroundHydra() {
    if (BackgroundAnim* background = bgAnim.get()) background->BackgroundChangeHydra();
}

void GamePlayGroup::StopBackgroundGrid(bool isStop) {
    BackgroundAnim* background = bgAnim.get();
    if (ScrollBackground* grid = background ? background->gridAnim.get() : nullptr) grid->StopAnim(isStop);
}

void GamePlayGroup::CameraShake() {
    engine::Camera* camera = mainCamera.get();
    // The type is qualified because inside this class the plain name CameraShake means the method.
    if (auto* shake = camera ? camera->node()->GetComponent<Drovik::CameraShake>() : nullptr) shake->Shake(SHAKE_STRENGTH);
}

void GamePlayGroup::StartIslandSpawn() {
    if (isStartSpawnIsland) return;
    // Must be true before the routine starts, since IslandSpawning quits at once when it is false.
    isSpawningIsland = true;
    islandSpawnRotine = engine::StartRoutine(this, IslandSpawning());
    isStartSpawnIsland = true;
}

// Places one island, waits, then starts itself anew instead of looping. The new handle replaces
// the old one, so StopIslandSpawn can stop the round that is waiting.
engine::Routine GamePlayGroup::IslandSpawning() {
    if (!isSpawningIsland) co_return;
    SpawnIsland();
    co_await engine::WaitSeconds(ISLAND_SECONDS);
    islandSpawnRotine = engine::StartRoutine(this, IslandSpawning());
}

void GamePlayGroup::StopIslandSpawn() {
    for (const auto& island : listIsland)
        if (engine::Node* alive = island.get()) world().Destroy(alive);
    listIsland.clear();
    engine::StopRoutine(islandSpawnRotine);
    isSpawningIsland = false;
    isStartSpawnIsland = false;
}

void GamePlayGroup::SpawnIsland() {
    if (listIslandPattern.empty()) return;
    const std::string& pattern =
        listIslandPattern[world().random().Range(0, static_cast<int32_t>(listIslandPattern.size()))];
    engine::Node* island = world().templates().Instantiate(pattern, node());
    if (!island) {
        engine::Log::Error("GamePlayGroup: no island template " + pattern);
        return;
    }
    // Holding the shared pointer keeps the config alive while art points into it.
    const std::shared_ptr<const GameConfig> config = Config();
    const IslandSpriteData* art = config->GetIslandSpriteData(Game()->BgIndex);
    // Without art for this background the template keeps its own sprites. The draw is made per
    // renderer, so one island may mix several sprites of the set.
    if (auto* drift = island->GetComponent<IslandPattern>(); drift && art && !art->listSprite.empty()) {
        const engine::SpriteCatalog& sprites = world().Local<engine::SpriteCatalog>();
        for (const auto& renderer : drift->listSprIsland)
            if (engine::SpriteRenderer* sprite = renderer.get())
                sprite->sprite = sprites.Find(
                    art->listSprite[world().random().Range(0, static_cast<int32_t>(art->listSprite.size()))]);
    }
    island->transform().SetPosition(ISLAND_START);
    listIsland.emplace_back(island);
}

void GamePlayGroup::CameraZoomEffect(engine::Node* target) {
    engine::Camera* camera = mainCamera.get();
    if (!camera || !target) return;
    engine::TweenManager& tweens = world().tweens();
    // A second zoom replaces the running one, and its own sequence puts the time scale back.
    tweens.Kill(std::string(CAMERA_ZOOM_TWEEN));
    engine::Time::SetTimeScale(0, "GamePlayGroup");
    engine::Node* camNode = camera->node();
    const engine::Vector3 start = camNode->transform().position();
    const engine::Vector3 focus = target->transform().position();
    constexpr float MOVE = 0.5f;
    constexpr float ZOOM = 1.0f;
    constexpr float ZOOM_SIZE = 2.0f;
    // The return starts 2 s after the zoom-in, which follows the move.
    constexpr float BACK_AT = MOVE + 2.0f;
    // In real seconds: 0 to 0.5 flight to the target, 0.5 to 1.5 zoom in, at 1.5 the battle
    // resumes at gameCurrentSpeed, 2.5 to 3.5 zoom out and, alongside it, 2.5 to 3.0 the flight
    // back.
    engine::Sequence zoom = tweens.CreateSequence();
    zoom.Append(tweens.Move(camNode, {focus.x, focus.y, start.z}, MOVE).SetEase(engine::Ease::OutQuad));
    zoom.Append(tweens.OrthoSize(camera, ZOOM_SIZE, ZOOM).OnComplete([] {
        engine::Time::SetTimeScale(TimeData()->gameCurrentSpeed, "GamePlayGroup");
    }));
    zoom.Insert(BACK_AT, tweens.OrthoSize(camera, m_mainCamSize, ZOOM));
    zoom.Insert(BACK_AT, tweens.Move(camNode, m_mainCamPos, MOVE).SetEase(engine::Ease::OutQuad));
    // Unscaled time is required: at time scale 0 the sequence would stand still and never reach
    // the step that lets the battle run again.
    zoom.SetUnscaled(true).SetId(std::string(CAMERA_ZOOM_TWEEN));
}

// Goes round SetGameOver, so this method itself neither sets isGameOver nor advances BgIndex nor
// stops the islands.
void GamePlayGroup::SetFinishPlay() { EventController::RaiseEvent(EventName::GAMEPLAY_LEVEL_WIN); }

void GamePlayGroup::Update() {
    if (!isCountingBossTime) return;
    // The frame that uses up the time only subtracts, and the next one decides. With 0.01 s left
    // and a frame of 0.016 s, bossTime becomes -0.006 and the loss follows in the next Update.
    if (bossTime > 0) {
        bossTime -= engine::Time::deltaTime();
        return;
    }
    if (!EndExpedition(LoseType::Time)) SetGameOver(false, 0, EventParam(this, LoseType::Time));
    // Switched off after the decision, so a run-out timer is reported once.
    isCountingBossTime = false;
}

bool GamePlayGroup::EndExpedition(LoseType why) {
    Drovik::WaveController* waves = Wave();
    if (!waves || !waves->isExpedition) return false;
    if (waves->expeditionMode == WaveController::EXPEDITION_SIEGE) waves->WinBaseSiege();
    else EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_LOSE, EventParam(this, why));
    return true;
}

bool GamePlayGroup::isCanAttack(const engine::Node* obj1, const engine::Node* obj2) {
    if (!obj1 || !obj2) return false;
    if (obj1->CompareTag(Tags::Enemy) || obj1->CompareTag(Tags::EnemyCantBeAttack))
        return obj2->CompareTag(Tags::Player);
    if (obj1->CompareTag(Tags::Player) || obj1->CompareTag(Tags::MergeShip)) return obj2->CompareTag(Tags::Enemy);
    return false;
}

// Stock entries have no entity and are not reached here; SpawnShip calls InitStats when one is
// placed.
void GamePlayGroup::UpdateFleet() {
    for (const auto& ref : mergeShips)
        if (EntityController* entity = ref.get()) entity->UpdateStats();
}

void GamePlayGroup::UpdateAircrafts() {
    for (const auto& ref : aircrafts)
        if (EntityController* entity = ref.get()) entity->UpdateStats();
}

}  // namespace Drovik
