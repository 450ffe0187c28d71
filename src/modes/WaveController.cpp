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

namespace Drovik {

namespace {
// The daily quest kind of a cleared stage.
constexpr int32_t DAILY_QUEST_CLEARSTAGE = 1;
constexpr int32_t BOSS_WAVE = 5;
constexpr int32_t WON_WAVE = 6;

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

/// The spawned entity, set up as the wave's: id, kind, the row's picture, stats from the row.
EntityController* SetUpShip(engine::Node* instance, engine::Vector3 position, int32_t id, TypeShip type,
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
    if (row && !row->shipImg.empty())
        if (engine::SpriteRenderer* sprite = entity->mainSprite.get())
            sprite->sprite = instance->world().Local<engine::SpriteCatalog>().Find(row->shipImg);
    entity->InitStats();
    return entity;
}
}  // namespace

void WaveController::LocateController() { Controllers::Add<WaveController>(this); }

void WaveController::BehaviourStart() {
    // Nothing at start: there is no idle reward to price from `waveData`.
}

void WaveController::OnEventRaise(std::string_view gameEvent, EventParam /*param*/) {
    if (gameEvent == EventName::GAMEPLAY_NEW_WAVE) {
        StartWave();
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) {
        BattleData()->isLoseBossFight = false;
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_LOSE) {
        if (curWave != BOSS_WAVE || isExpedition) return;
        auto battle = BattleData();
        battle->isLoseBossFight = true;
        battle->isFirstTimeLoseBoss = false;
    }
}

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
    waveData = std::make_shared<WaveData>(*row);
}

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
    curWave = isLoseBoss ? 4 : curWave + 1;
    if (!isLoseBoss && curWave >= WON_WAVE) {
        if (GamePlayGroup* group = GamePlay()) group->SetGameOver(true, 0, EventParam());
        return;
    }
    numEnemy = 0;
    toalEnemy = waveData->enemyCount;
    engine::Camera* camera = BattleCamera();
    radius = camera ? static_cast<int32_t>(camera->orthographicSize) : 0;
    delAngle = toalEnemy > 0 ? 360.0f / static_cast<float>(toalEnemy) : 0.0f;

    if (curWave != BOSS_WAVE || isLoseBoss) {
        engine::StopRoutine(m_SpawnRoutine);
        m_SpawnRoutine = engine::StartRoutine(this, CreateWave());
        return;
    }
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
    if (GamePlayGroup* group = GamePlay()) group->isCountingBossTime = true;
    enemies.emplace_back(boss);
}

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
    m_SpawnRoutine = {};
    if (!nobodyLeft) co_return;
    if (m_MadeInWave == 0) {
        LoseUnmadeWave("no enemy of the wave");
        co_return;
    }
    // Some were made and all are gone: the wave was fought and is cleared.
    m_IsEnemyRemoved = true;
    CheckWin();
}

void WaveController::LoseUnmadeWave(const std::string& what) {
    // A wave nobody could fight is never a win: the level is lost (a lost boss fight then
    // replays wave 4), so a broken row cannot hand out levels.
    engine::Log::Error("WaveController: " + what + " could not be made; the level is lost");
    if (GamePlayGroup* group = GamePlay()) group->SetGameOver(false, 0, EventParam(this, LoseType::None));
}

void WaveController::SpawnOne() {
    isSpawningWave = true;
    if (EntityController* enemy = CreateEnemy(GetEnemySpawnPosition())) {
        enemies.emplace_back(enemy);
        ++m_MadeInWave;
    }
    numEnemy += 1;
    if (numEnemy >= toalEnemy) isSpawningWave = false;
}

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

EntityController* WaveController::CreateEnemy(engine::Vector3 position) {
    const EnemyConfig* table = Enemies();
    const PrefabConfig* prefabs = Prefabs();
    if (!waveData || !table || !prefabs) return nullptr;
    const EnemyShip* row = table->GetEnemyData(waveData->enemyId);
    if (!row) {
        MissingRowLog::Report("WaveController: no enemy row " + std::to_string(waveData->enemyId));
        return nullptr;
    }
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
    if (auto* fleet = boss->node()->GetComponent<BossFleetController>()) fleet->SetData(waveData->bossFleet);
    return boss;
}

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
    if (!std::exchange(m_IsEnemyRemoved, false)) return;
    const bool anyAlive = std::any_of(enemies.begin(), enemies.end(), [](const auto& e) { return e.alive(); });
    if (anyAlive || isSpawningWave) return;
    EventController::RaiseEvent(EventName::DAILY_QUEST_UPDATE, EventParam(this, DAILY_QUEST_CLEARSTAGE, 1));
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
}

void WaveController::ResetWave() {
    isExpedition = false;
    engine::StopRoutine(m_SpawnRoutine);
    m_SpawnRoutine = {};
    isSpawningWave = false;
    const auto live = std::move(enemies);
    enemies.clear();
    for (const auto& ref : live)
        if (EntityController* entity = ref.get()) TemplateHelper::Destroy(entity->node());
    world().tweens().Kill(std::string(WAVE_TWEEN));
    numEnemy = 0;
    toalEnemy = 0;
    m_IsEnemyRemoved = false;
}

void WaveController::EnterBossFight() {
    ResetWave();
    curWave = 4;
    BattleData()->isLoseBossFight = false;
    EventController::RaiseEvent(EventName::GAMEPLAY_NEW_WAVE);
}

}  // namespace Drovik
