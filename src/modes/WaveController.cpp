/*
 * Drives the battle from one wave to the next in answer to events, and swaps the level for an
 * expedition and back. `OnNewGame` must pick the level row first; each new-wave event then
 * advances `curWave` and either spawns enemies over time or schedules the boss. A removal recorded
 * by `RemoveEnemy` lets `CheckWin` raise the next new-wave event, which closes the loop.
 * Expeditions share the `enemies` list, the delayed-call identifier and the boss clock with the
 * level, so `ResetWave` runs on the way in and on the way out. While `isExpedition` is set,
 * `StartWave` does nothing.
 */
#include "modes/WaveController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/EntityController.h"
#include "battle/TypeShip.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Extension.h"
#include "core/RandomUtils.h"
#include "core/TemplateHelper.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SpriteCatalog.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "modes/BossFleetController.h"
#include "modes/EnemyConfig.h"
#include "modes/GamePlayGroup.h"
#include "modes/LoseType.h"
#include "modes/WaveConfig.h"
#include "state/BattleSaveData.h"
#include "state/GameConfig.h"
#include "state/GameResourcesController.h"
#include "state/MissingRowLog.h"
#include "state/PlayerSecret.h"
#include "state/PrefabConfig.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Ease.h"
#include "engine/Sequence.h"
#include "features/quests/MissionType.h"
#include "features/traits/TraitController.h"
#include "modes/ExpeditionsConfig.h"
#include "state/DataConfig.h"
#include "ui/BackgroundAnim.h"
#include "ui/UIGroup.h"

namespace Drovik {

namespace {
// The daily quest kind of a cleared stage.
constexpr int32_t DAILY_QUEST_CLEARSTAGE = 1;
// The one wave that brings a boss instead of the row's enemies, and the only one whose loss is
// remembered as a lost boss fight.
constexpr int32_t BOSS_WAVE = 5;

// Null while the UI group or its screen is absent, so callers test the result before use.
ScreenInGame* Hud() {
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui ? ui->ScreenInGame() : nullptr;
}
// Counting on from the boss wave reaches this value, which `StartWave` turns into a won level.
constexpr int32_t WON_WAVE = 6;

// The returned pointer is borrowed from the configuration, and null when either the data
// configuration or its enemy table is absent.
const EnemyConfig* Enemies() {
    auto config = _BaseBehaviour::Config();
    if (!config->dataConfig || !config->dataConfig->enemyConfig) return nullptr;
    return config->dataConfig->enemyConfig.get();
}

const PrefabConfig* Prefabs() { return _BaseBehaviour::Config()->prefabConfig.get(); }

engine::Node* EnemyParent() {
    GamePlayGroup* group = _BaseBehaviour::GamePlay();
    return group ? group->enemyGroup.get() : nullptr;
}

engine::Camera* BattleCamera() {
    GamePlayGroup* group = _BaseBehaviour::GamePlay();
    return group ? group->mainCamera.get() : nullptr;
}

}  // namespace

// Shared last step of every ship made here. The id, kind and picture are written before
// `InitStats`, so the stats are set up for the right ship. A null instance gives null, which lets
// callers pass a failed clone straight in.
EntityController* WaveController::SetUpShip(engine::Node* instance, engine::Vector3 position, int32_t id, TypeShip type,
                            const EnemyShip* row) {
    if (!instance) return nullptr;
    instance->transform().SetPosition(position);
    auto* entity = instance->GetComponent<EntityController>();
    if (!entity) {
        engine::Log::Error("WaveController: the enemy template has no EntityController");
        return nullptr;
    }
    entity->id = id;
    entity->typeShip = type;
    // Without a row, or with an empty picture name, the template keeps the picture it came with.
    if (row && !row->shipImg.empty())
        if (engine::SpriteRenderer* sprite = entity->mainSprite.get())
            sprite->sprite = instance->world().Local<engine::SpriteCatalog>().Find(row->shipImg);
    entity->InitStats();
    return entity;
}
void WaveController::LocateController() { Controllers::Add<WaveController>(this); }

void WaveController::BehaviourStart() {
    // Nothing at start: there is no idle reward to price from `waveData`.
}

void WaveController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    if (gameEvent == EventName::GAMEPLAY_EXPEDITION_WIN || gameEvent == EventName::GAMEPLAY_EXPEDITION_LOSE) {
        // An expedition ends once: a second end (the main ship hit again after sinking, a timer
        // and a death in one frame) must not pay, spend a key or restart the wave again.
        if (!isExpedition) {
            engine::Log::Warning("WaveController: an expedition end without a running expedition is ignored");
            return;
        }
        if (gameEvent == EventName::GAMEPLAY_EXPEDITION_LOSE) return OnExpeditionOver(false, param.p0.GetInt());
        // The callback runs before `OnExpeditionOver`, so it still sees the expedition as running.
        if (OnExpeditionWin) OnExpeditionWin();
        OnExpeditionOver(true, static_cast<int32_t>(LoseType::None));
        EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, true));
    } else if (gameEvent == EventName::GAMEPLAY_NEW_WAVE) {
        // The wave starts before the HUD is filled because `StartWave` is what advances `curWave`.
        StartWave();
        if (ScreenInGame* hud = Hud(); hud && waveData) hud->SetWave(curWave, waveData->level, waveData->stage);
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) {
        // Clearing the flag lets the next level count its waves upward instead of being held at
        // wave 4.
        BattleData()->isLoseBossFight = false;
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_LOSE) {
        // `curWave` keeps the level's value during an expedition, so the wave number alone would
        // not prove that the level's own boss was lost.
        if (curWave != BOSS_WAVE || isExpedition) return;
        auto battle = BattleData();
        if (ScreenInGame* hud = Hud()) {
            if (BossSuggest* hint = hud->bossSuggest.get()) hint->ResetSuggest();
            // The hand follows `isFirstTimeLoseBoss`, so this has to come before that flag is
            // cleared below; later boss losses then hide it.
            if (engine::Node* hand = hud->handBoss.get()) hand->SetActive(battle->isFirstTimeLoseBoss);
        }
        battle->isLoseBossFight = true;
        battle->isFirstTimeLoseBoss = false;
    }
}

// Prepares the level without starting a wave. The old row is dropped first, so with an empty table
// `StartWave` finds no row and stops instead of playing the previous level.
void WaveController::OnNewGame() {
    curWave = 0;
    waveData = nullptr;
    auto table = Config()->waveConfig;
    if (!table || table->waveData.empty()) {
        engine::Log::Error("WaveController: the wave table has no rows");
        return;
    }
    const int32_t level = PlayerData()->level;
    const WaveData* row = table->GetWaveData(level);
    if (!row) row = FallbackRow(*table, level);
    // The row is copied, so the running level does not depend on the table's storage.
    waveData = std::make_shared<WaveData>(*row);
}

// Needs at least one row, which `OnNewGame` checks. With ids 1, 2 and 5, level 4 plays row 2,
// level 9 plays row 5, and level 0 has nothing below it and plays the first row.
const WaveData* WaveController::FallbackRow(const WaveConfig& table, int32_t level) {
    // Players past the authored levels keep playing the last one; a level missing inside the
    // table plays the closest authored level below it, not the hardest.
    const WaveData* highest = &table.waveData.front();
    const WaveData* below = nullptr;
    for (const WaveData& row : table.waveData) {
        if (row.id > highest->id) highest = &row;
        if (row.id < level && (!below || row.id > below->id)) below = &row;
    }
    if (level > highest->id) {
        MissingRowLog::Report("WaveController: no wave row for the level; the last row is played");
        return &table.waveData.back();
    }
    MissingRowLog::Report("WaveController: no wave row for level " + std::to_string(level) +
                          "; the closest level below is played");
    return below ? below : &table.waveData.front();
}

void WaveController::StartWave() {
    if (isExpedition) return;
    if (!waveData) {
        engine::Log::Error("WaveController: a wave starts without a level row");
        return;
    }
    const bool isLoseBoss = BattleData()->isLoseBossFight;
    // From 0 the count goes 1, 2, 3, 4, 5 and then 6. After a lost boss fight every start gives 4
    // again, so clearing that wave replays it instead of bringing the boss.
    curWave = isLoseBoss ? 4 : curWave + 1;
    if (!isLoseBoss && curWave >= WON_WAVE) {
        if (GamePlayGroup* group = GamePlay()) group->SetGameOver(true, 0, EventParam());
        return;
    }
    numEnemy = 0;
    toalEnemy = waveData->enemyCount;
    engine::Camera* camera = BattleCamera();
    // The cast drops the fraction: an orthographic size of 9.6 gives 9, and the boss then appears
    // at height 9. Without a camera it appears at height 0.
    radius = camera ? static_cast<int32_t>(camera->orthographicSize) : 0;
    // Eight enemies give 45 degrees each; the test avoids dividing by zero for a row without
    // enemies.
    delAngle = toalEnemy > 0 ? 360.0f / static_cast<float>(toalEnemy) : 0.0f;

    if (curWave != BOSS_WAVE || isLoseBoss) {
        // A routine still running would share `numEnemy` and `isSpawningWave` with the new one, so
        // it is stopped first.
        engine::StopRoutine(m_SpawnRoutine);
        m_SpawnRoutine = engine::StartRoutine(this, CreateWave());
        return;
    }
    // Only the limit is set here. The clock starts in `SpawnBoss`, so the delay before the boss
    // costs the player no time.
    if (GamePlayGroup* group = GamePlay()) {
        GameResourcesController* resources = GameResources();
        group->bossTime = resources ? resources->GetBattleTimeLimit(group->maxBossTime) : group->maxBossTime;
    }
    world().tweens().DelayedCall(BOSS_DELAY, [this] { SpawnBoss(); }, true).SetId(WAVE_TWEEN);
    EventController::RaiseEvent(EventName::SOUND_BOSSENCOUNTER);
}

void WaveController::SpawnBoss() {
    EntityController* boss = CreateBoss(engine::Vector3(0, static_cast<float>(radius), 0));
    if (!boss) {
        // Without a boss the level would only ever be lost on time; it is lost now instead.
        LoseUnmadeWave("the boss");
        return;
    }
    // Reached only with a boss on the field, so the countdown never runs against an empty one.
    if (GamePlayGroup* group = GamePlay()) group->isCountingBossTime = true;
    enemies.emplace_back(boss);
}

// Places one enemy per pass with a short random pause after each, the last included. For three
// enemies the third `SpawnOne` clears `isSpawningWave`, and the loop ends after one more pause.
engine::Routine WaveController::CreateWave() {
    // The first pass always places one enemy, so a row of no enemies still sends one.
    m_MadeInWave = 0;
    bool nobodyLeft = false;
    do {
        SpawnOne();
        // The last spawn failed (a broken table or template) and nobody of the wave is alive:
        // no death will end this wave, so it ends after the wait, never in the same call chain.
        nobodyLeft = !isSpawningWave &&
                     std::none_of(enemies.begin(), enemies.end(), [](const auto& e) { return e.alive(); });
        co_await engine::WaitSeconds(world().random().Range(0.2f, 0.5f));
    } while (isSpawningWave);
    // The handle is cleared before `CheckWin` below, which can start the next wave. `StartWave`
    // stops whatever routine the handle names, and that would still be this one.
    m_SpawnRoutine = {};
    // In the usual case an enemy is still alive after the last spawn, and its death will bring the
    // wave to `CheckWin`.
    if (!nobodyLeft) co_return;
    if (m_MadeInWave == 0) {
        LoseUnmadeWave("no enemy of the wave");
        co_return;
    }
    // Some were made and all are gone: the wave was fought and is cleared.
    m_IsEnemyRemoved = true;
    // Earlier deaths may have used up the removal flag while spawning was still going on.
    // `CheckWin` returns at once without it, which is why it was set again just above.
    CheckWin();
}

void WaveController::LoseUnmadeWave(const std::string& what) {
    // A wave nobody could fight is never a win: the level is lost (a lost boss fight then
    // replays wave 4), so a broken row cannot hand out levels.
    engine::Log::Error("WaveController: " + what + " could not be made; the level is lost");
    if (GamePlayGroup* group = GamePlay()) group->SetGameOver(false, 0, EventParam(this, LoseType::None));
}

void WaveController::SpawnOne() {
    // Set before the enemy exists, so a death during spawning cannot clear the wave early.
    isSpawningWave = true;
    if (EntityController* enemy = CreateEnemy(GetEnemySpawnPosition())) {
        enemies.emplace_back(enemy);
        ++m_MadeInWave;
    }
    // Counts attempts, while `m_MadeInWave` counts successes. If one of three enemies fails, the
    // values end at 3 and 2, and the loop still finishes instead of retrying a broken template
    // forever.
    numEnemy += 1;
    if (numEnemy >= toalEnemy) isSpawningWave = false;
}

// Draws one point for each of three edges and then picks one of the points. In a view from -6 to 6
// across and -10 to 10 up, the top point is at y = 10 and the side points lie between y = -5 and y
// = 10.
engine::Vector3 WaveController::GetEnemySpawnPosition() {
    engine::Camera* camera = BattleCamera();
    if (!camera) return {};
    const engine::Bounds bounds = Extension::OrthographicBounds(camera);
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 max = bounds.max();
    engine::Random& random = world().random();
    // The bottom of the side edges stays clear of enemies, near the player's ships.
    const std::vector<engine::Vector3> candidates = {
        {random.Range(min.x, max.x), max.y, 0},
        {min.x, random.Range(min.y + 5, max.y), 0},
        {max.x, random.Range(min.y + 5, max.y), 0},
    };
    return RandomUtils::Sample(candidates);
}

// Null covers a missing table, row or template alike; `SpawnOne` counts it as a used attempt and
// carries on.
EntityController* WaveController::CreateEnemy(engine::Vector3 position) {
    const EnemyConfig* table = Enemies();
    const PrefabConfig* prefabs = Prefabs();
    if (!waveData || !table || !prefabs) return nullptr;
    const EnemyShip* row = table->GetEnemyData(waveData->enemyId);
    if (!row) {
        MissingRowLog::Report("WaveController: no enemy row " + std::to_string(waveData->enemyId));
        return nullptr;
    }
    // Every attack type other than `Range` takes the melee template.
    const std::string& prefab = row->atkType == AtkType::Range ? prefabs->rangeEnemyPrefab : prefabs->meleeEnemyPrefab;
    return SetUpShip(TemplateHelper::Clone(prefab, EnemyParent()), position, waveData->enemyId, TypeShip::Enemy,
                     row);
}

EntityController* WaveController::CreateBoss(engine::Vector3 position) {
    const EnemyConfig* table = Enemies();
    const PrefabConfig* prefabs = Prefabs();
    if (!waveData || !table || !prefabs) return nullptr;
    const EnemyShip* row = table->GetBossData(waveData->bossId);
    if (!row) {
        MissingRowLog::Report("WaveController: no boss row " + std::to_string(waveData->bossId));
        return nullptr;
    }
    EntityController* boss = SetUpShip(TemplateHelper::Clone(prefabs->bossPrefab, EnemyParent()), position,
                                       waveData->bossId, TypeShip::Boss, row);
    if (!boss) return nullptr;
    // The fleet component is optional. The escort data is handed over only after `SetUpShip`, when
    // the boss already has its position, id and stats.
    if (auto* fleet = boss->node()->GetComponent<BossFleetController>()) fleet->SetData(waveData->bossFleet);
    return boss;
}

// Has to run before `CheckWin` for the same death, because it sets the flag that test consumes. An
// entity outside the list leaves the flag as it was.
bool WaveController::RemoveEnemy(EntityController* entity) {
    if (!entity) return false;
    const engine::Ref<EntityController> ref(entity);
    auto it = std::find(enemies.begin(), enemies.end(), ref);
    if (it == enemies.end()) return false;
    enemies.erase(it);
    m_IsEnemyRemoved = true;
    return true;
}

void WaveController::CheckWin() {
    // Reads and clears the flag in one step, so one removal cannot clear two waves. If the test
    // below then fails, the next removal sets the flag again.
    if (!std::exchange(m_IsEnemyRemoved, false)) return;
    // References to entities that are already gone can remain in the list, so it is tested for
    // live entries and not for being empty.
    const bool anyAlive = std::any_of(enemies.begin(), enemies.end(), [](const auto& e) { return e.alive(); });
    if (anyAlive || isSpawningWave) return;
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam(this, DAILY_QUEST_CLEARSTAGE, 1));
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
}

// Also ends the expedition state, so `StartExpedition` has to set `isExpedition` after this call.
// `curWave` and `waveData` stay, which is what lets the level resume.
void WaveController::ResetWave() {
    isExpedition = false;
    engine::StopRoutine(m_SpawnRoutine);
    m_SpawnRoutine = {};
    // A routine stopped halfway leaves this set, and `CheckWin` would then never clear the next
    // boss wave.
    isSpawningWave = false;
    // The list is moved aside before anything is destroyed, so a removal triggered by a destroyed
    // ship cannot disturb the loop below.
    const auto live = std::move(enemies);
    enemies.clear();
    for (const auto& ref : live)
        if (EntityController* entity = ref.get()) TemplateHelper::Destroy(entity->node());
    // The delayed boss and the delayed expedition start share this identifier, so either is
    // cancelled.
    world().tweens().Kill(std::string(WAVE_TWEEN));
    numEnemy = 0;
    toalEnemy = 0;
    // A removal left over from the cleared field must not count toward the next wave.
    m_IsEnemyRemoved = false;
}

void WaveController::EnterBossFight() {
    ResetWave();
    // `StartWave` adds one and so reaches the boss wave. The lost-boss flag has to be cleared
    // before the event, or the count would be held at 4.
    curWave = 4;
    BattleData()->isLoseBossFight = false;
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
}

// --------------------------------------------------------------------------- expeditions

namespace {
// Limit for every expedition except the hydra assault, the siege included.
constexpr float BOSS_EXPEDITION_TIME = 40;
constexpr float HYDRA_EXPEDITION_TIME = 60;
/// Game seconds the boss bar waits before it slides in, by expedition id: the hydra's covers
/// its entrance.
constexpr float BOSS_BAR_INTRO[] = {2.5f, 2.5f, 2.5f, 7.0f};
constexpr int32_t EXPEDITION_WAVES = 5;
constexpr int32_t DAILY_QUEST_CLEARBOSSFIGHT = 2;
constexpr int32_t DAILY_QUEST_CLEARCRYSTALHUNT = 3;
// The hydra's path: it starts at -9.5, climbs to 10, then sinks to 5, where the fight begins. Each
// leg takes `HYDRA_RISE` seconds.
constexpr float HYDRA_START_Y = -9.5f;
constexpr float HYDRA_TOP_Y = 10;
constexpr float HYDRA_STAND_Y = 5;
constexpr float HYDRA_RISE = 4;
constexpr float HYDRA_SCALE = 0.7f;

const ExpeditionsConfig* Expeditions() {
    auto config = _BaseBehaviour::Config();
    return config->dataConfig ? config->dataConfig->expeditionConfig.get() : nullptr;
}

PopupExpedition* ExpeditionPopup() {
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui ? ui->PopupExpedition() : nullptr;
}

/// The template id of an expedition ship: the saved level cycles through the boss rows.
int32_t CycledBossId(int32_t savedLevel) {
    // The result runs from 1 to the number of rows. With four rows, saved level 3 gives 4, level 4
    // wraps to 1 and level 5 gives 2; a missing or empty table gives 1.
    const EnemyConfig* table = Enemies();
    const int32_t rows = table ? static_cast<int32_t>(table->bosses.size()) : 0;
    return rows > 0 ? savedLevel % rows + 1 : 1;
}

/// The template under the enemy group, turned to face the player's side.
engine::Node* CloneExpeditionShip(const std::string& prefab) {
    engine::Node* instance = prefab.empty() ? nullptr : TemplateHelper::Clone(prefab, EnemyParent());
    if (instance) instance->transform().SetRotation(engine::Quaternion::Euler(0, 0, 180));
    return instance;
}
}  // namespace

void WaveController::StartExpedition(int32_t id, int32_t level) {
    if (id < EXPEDITION_BOSS || id > EXPEDITION_HYDRA) {
        engine::Log::Error("WaveController: there is no expedition " + std::to_string(id) + "; the level goes on");
        return;
    }
    // Has to precede the delayed call below, because it kills every tween with that identifier and
    // would cancel the new one too.
    ResetWave();
    world().tweens().DelayedCall(EXPEDITION_DELAY, [this, id, level] { CreateWaveExpedition(id, level); }, true)
        .SetId(WAVE_TWEEN);
    GamePlayGroup* group = GamePlay();
    if (group) group->StopIslandSpawn();
    if (group) {
        // Sets the limit only; counting starts once there is something to fight.
        const float limit = id == EXPEDITION_HYDRA ? HYDRA_EXPEDITION_TIME : BOSS_EXPEDITION_TIME;
        GameResourcesController* resources = GameResources();
        group->bossTime = resources ? resources->GetBattleTimeLimit(limit) : limit;
    }
    // Set before the first wave is due, so new-wave events during the delay do not restart the
    // level.
    isExpedition = true;
    curWaveExpedition = 0;
    // The panel names the expedition and its level from the start, before its first wave sets
    // them again; the siege always starts at level 1.
    expeditionMode = id;
    // For the other expeditions a level of zero or less keeps the previous `expeditionLevel`.
    if (id == EXPEDITION_SIEGE) expeditionLevel = 1;
    else if (level > 0) expeditionLevel = level;
    if (PopupExpedition* popup = ExpeditionPopup()) {
        popup->Show();
        popup->UpdateUI();
    }
    if (ScreenInGame* hud = Hud()) {
        hud->SetUiExpedition(false);
        // The index is within the array because ids outside 0 to 3 were refused at the top.
        hud->SetBossFightUI(BOSS_BAR_INTRO[id]);
    }
    if (group) group->LoadPlayerShipData();
}

// Each call either brings the next wave or, once the waves are used up, pays the win. The win
// paths return early and skip the popup refresh at the end.
void WaveController::CreateWaveExpedition(int32_t id, int32_t level) {
    if (!isExpedition) return;
    const ExpeditionsConfig* table = Expeditions();
    switch (id) {
        case EXPEDITION_BOSS:
        case EXPEDITION_CRYSTAL:
            // Calls one to five each bring a ship; the sixth counts to 6, exceeds the limit and
            // wins.
            if (++curWaveExpedition > EXPEDITION_WAVES) {
                // The cast gives both branches of the conditional the common `ExpeditionData`
                // pointer type. Without a row the reward is "0", but the win still goes through.
                const ExpeditionData* row = !table ? nullptr
                                            : id == EXPEDITION_BOSS
                                                ? static_cast<const ExpeditionData*>(table->GetBossFightData(expeditionLevel))
                                                : table->GetCrystalHuntData(expeditionLevel);
                WinExpedition(id == EXPEDITION_BOSS ? RewardType::Gem : RewardType::Crystal, row ? row->reward : "0");
                return;
            }
            CreateExpeditionShip(id, level);
            break;
        case EXPEDITION_SIEGE:
            // The siege counts no waves here: the trait controller builds the base and the clock
            // starts at once.
            expeditionLevel = 1;
            expeditionMode = EXPEDITION_SIEGE;
            if (auto* traits = TraitController()) traits->CreateBaseSiege();
            else engine::Log::Error("WaveController: no trait controller to build the siege base");
            if (GamePlayGroup* group = GamePlay()) group->isCountingBossTime = true;
            break;
        case EXPEDITION_HYDRA:
            // The first call brings the hydra and the second one wins.
            if (++curWaveExpedition > 1) {
                const ExpHydraAssault* row = table ? table->GetHydraAssaultData(expeditionLevel) : nullptr;
                WinExpedition(RewardType::Shell, row ? row->reward : "0");
                return;
            }
            CreateWaveHydra(level);
            break;
        default:
            engine::Log::Error("WaveController: a wave of no expedition (" + std::to_string(id) + ") is ignored");
            return;
    }
    if (PopupExpedition* popup = ExpeditionPopup()) popup->UpdateUI();
}

void WaveController::CreateExpeditionShip(int32_t id, int32_t level) {
    EntityController* ship = nullptr;
    // The gem ship enters at a random edge point. The crystal ship starts at the left edge, 3
    // below the top: in a view from -6 to 6 and -10 to 10 that is (-6, 7).
    if (id == EXPEDITION_BOSS) {
        ship = CreateBossGem(GetEnemySpawnPosition());
    } else {
        engine::Camera* camera = BattleCamera();
        const engine::Bounds bounds = camera ? Extension::OrthographicBounds(camera) : engine::Bounds{};
        ship = CreateBossCrystal({bounds.min().x, bounds.max().y - 3, 0});
    }
    if (!ship) {
        // Nobody to fight would only ever end on time; the expedition is lost now instead.
        engine::Log::Error("WaveController: the expedition ship could not be made; the expedition is lost");
        // `isExpedition` is still set here, which the event handler requires before it accepts the
        // loss.
        EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_LOSE, EventParam(this, LoseType::None));
        return;
    }
    if (GamePlayGroup* group = GamePlay()) group->isCountingBossTime = true;
    enemies.emplace_back(ship);
    if (level > 0) expeditionLevel = level;
    expeditionMode = id;
}

void WaveController::CreateWaveHydra(int32_t level) {
    if (level > 0) expeditionLevel = level;
    expeditionMode = EXPEDITION_HYDRA;
    EntityController* hydra = CreateBossHydra();
    if (!hydra) {
        engine::Log::Error("WaveController: the hydra could not be made; the expedition is lost");
        EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_LOSE, EventParam(this, LoseType::None));
        return;
    }
    if (GamePlayGroup* group = GamePlay()) group->ChangeBackgroundHydra();
    enemies.emplace_back(hydra);
    // The hydra can neither be hurt nor attack until the entrance completes, where both settings
    // are reversed.
    hydra->isInvincible = true;
    hydra->SetIsCanAttack(false);
    engine::Node* body = hydra->node();
    body->transform().SetPosition({0, HYDRA_START_Y, 0});
    engine::TweenManager& tweens = world().tweens();
    // The callbacks run seconds later and hold a reference instead of the raw pointer, so they can
    // tell whether the hydra still exists.
    const engine::Ref<EntityController> target(hydra);
    // The steps play in order: four seconds up, the turn and resize at the top, then four seconds
    // down. The fight therefore opens about eight seconds after the hydra is made.
    engine::Sequence entrance = tweens.CreateSequence();
    entrance.Append(tweens.MoveY(body, HYDRA_TOP_Y, HYDRA_RISE).SetEase(engine::Ease::InQuart));
    entrance.AppendCallback([target] {
        if (EntityController* h = target.get()) {
            h->transform().SetRotation(engine::Quaternion::Euler(0, 0, 180));
            h->transform().SetLocalScale({HYDRA_SCALE, HYDRA_SCALE, HYDRA_SCALE});
        }
    });
    entrance.Append(tweens.MoveY(body, HYDRA_STAND_Y, HYDRA_RISE).SetEase(engine::Ease::OutQuart));
    // The identifier lets `OnExpeditionOver` stop the entrance. The clock starts on completion, so
    // the entrance does not use up the fight's time limit.
    entrance.SetId(std::string(TWEEN_HYDRA)).OnComplete([target] {
        if (GamePlayGroup* group = GamePlay()) {
            group->StopBackgroundGrid(true);
            group->isCountingBossTime = true;
        }
        if (EntityController* h = target.get()) {
            h->isInvincible = false;
            h->SetIsCanAttack(true);
        }
    });
}

EntityController* WaveController::CreateBossGem(engine::Vector3 position) {
    const PrefabConfig* prefabs = Prefabs();
    const EnemyConfig* table = Enemies();
    // The id follows the saved record and not the level being played; the matching boss row
    // supplies the picture.
    const int32_t id = CycledBossId(BattleData()->expeditionSave.bossLevel);
    engine::Node* instance = prefabs ? CloneExpeditionShip(prefabs->bossGemPrefab) : nullptr;
    return SetUpShip(instance, position, id, TypeShip::ExpeditionGemBoss, table ? table->GetBossData(id) : nullptr);
}

EntityController* WaveController::CreateBossCrystal(engine::Vector3 position) {
    const PrefabConfig* prefabs = Prefabs();
    const int32_t id = CycledBossId(BattleData()->expeditionSave.crystalLevel);
    engine::Node* instance = prefabs ? CloneExpeditionShip(prefabs->bossCrystalPrefab) : nullptr;
    // No row is passed, so the crystal ship keeps its template's picture.
    return SetUpShip(instance, position, id, TypeShip::ExpeditionCrystalBoss, nullptr);
}

EntityController* WaveController::CreateBossHydra() {
    const PrefabConfig* prefabs = Prefabs();
    // Cloned without the half turn the other expedition ships get, since the entrance turns the
    // hydra at the top of its climb.
    engine::Node* instance =
        prefabs && !prefabs->bossHydraPrefab.empty() ? TemplateHelper::Clone(prefabs->bossHydraPrefab, EnemyParent()) : nullptr;
    // Keeps the template's own position for now; `CreateWaveHydra` moves it to the start of its
    // path.
    return SetUpShip(instance, instance ? instance->transform().position() : engine::Vector3{}, -1,
                     TypeShip::ExpeditionHydra, nullptr);
}

// The popup is filled before the win is raised, because handling that event closes the expedition.
// A missing popup is logged and does not hold back the win.
void WaveController::WinExpedition(RewardType rewardType, const std::string& reward) {
    UIGroup* ui = Pool::Get<UIGroup>();
    if (Drovik::PopupReward* popup = ui ? ui->PopupReward() : nullptr)
        popup->SetData(rewardType, NumberHelper::ToBigInt(reward));
    else engine::Log::Error("WaveController: no reward popup to pay the expedition");
    EventController::RaiseEvent(EventName::GAMEPLAY_EXPEDITION_WIN);
}

void WaveController::WinBaseSiege() {
    if (!isExpedition || expeditionMode != EXPEDITION_SIEGE) return;
    const ExpeditionsConfig* table = Expeditions();
    // `expeditionLevel` is the level reached, so the one before it was completed: reaching level 4
    // pays row 3. When no row is found, the reward is "1".
    const ExpBaseSiege* row = table ? table->GetBaseSiegeData(expeditionLevel - 1) : nullptr;
    WinExpedition(RewardType::TraitPoint, row ? row->reward : "1");
}

void WaveController::RaiseExpeditionRecord() {
    ExpeditionSaveData& save = BattleData()->expeditionSave;
    // Takes the saved level by reference and changes it in place. With 5 saved, winning level 5
    // stores 6, while replaying level 3 leaves 5.
    auto raise = [this](int32_t& saved) {
        // Only the highest unlocked level unlocks the next.
        if (expeditionLevel >= saved) saved += 1;
    };
    auto quest = [this](MissionType mission, int32_t daily) {
        EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam(this, mission));
        EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam(this, daily, 1));
    };
    switch (expeditionMode) {
        case EXPEDITION_BOSS:
            raise(save.bossLevel);
            quest(MissionType::BOSSFIGHT, DAILY_QUEST_CLEARBOSSFIGHT);
            break;
        case EXPEDITION_CRYSTAL:
            raise(save.crystalLevel);
            quest(MissionType::CRYSTALHUNT, DAILY_QUEST_CLEARCRYSTALHUNT);
            break;
        case EXPEDITION_SIEGE:
            // The record is the last completed level, and a weaker run never lowers it.
            save.baseSiegeLevel = std::max(save.baseSiegeLevel, expeditionLevel - 1);
            break;
        // Raises the record alone; quest events are sent just for the boss fight and the crystal
        // hunt.
        case EXPEDITION_HYDRA: raise(save.hydraAssaultLevel); break;
        default: break;
    }
}

// Closes both outcomes through the same cleanup and splits only at the end. The record is raised
// from `expeditionMode` and `expeditionLevel`, which the cleanup leaves alone.
void WaveController::OnExpeditionOver(bool isWin, int32_t loseType) {
    GamePlayGroup* group = GamePlay();
    if (group) group->StopBackgroundGrid(false);
    // The entrance is stopped before its ship is destroyed; otherwise its completion could start
    // the boss clock again after the expedition.
    world().tweens().Kill(std::string(TWEEN_HYDRA));
    if (isWin) {
        if (group) group->LoadPlayerShipData();
        RaiseExpeditionRecord();
    }
    if (group) {
        group->isCountingBossTime = false;
        group->bossTime = 0;
        if (BackgroundAnim* background = group->bgAnim.get()) background->BackgroundChange();
    }
    // The base owns its guns: it takes them off the enemy list before the reset recycles it.
    if (auto* traits = TraitController()) traits->DestroyBaseSiege();
    // Has to run before the events at the end, since `StartWave` and the level-loss handler both
    // check `isExpedition`.
    ResetWave();
    if (PopupExpedition* popup = ExpeditionPopup()) popup->Hide();
    if (ScreenInGame* hud = Hud()) hud->SetUiExpedition(true);
    isExpedition = false;
    // Undoes the step `StartWave` is about to take: a level interrupted in wave 3 goes to 2 and
    // restarts at 3. After a loss during the boss wave the value is 4, so that loss is not
    // recorded as a lost boss fight.
    curWave -= 1;
    if (isWin) {
        if (group) group->StartIslandSpawn();
        EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
        return;
    }
    // Only a sunk ship delays the game-over; other losses show it at once.
    const float delay = loseType == static_cast<int32_t>(LoseType::Dead) ? GamePlayGroup::SUNK_DELAY : 0.0f;
    if (group) group->SetGameOver(false, delay, EventParam(this, static_cast<LoseType>(loseType)));
}

}  // namespace Drovik
