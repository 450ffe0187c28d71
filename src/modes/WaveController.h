#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Vector3.h"
#include "battle/TypeShip.h"
#include "features/reward/RewardType.h"
#include "modes/WaveData.h"

class EntityController;

namespace engine {
class Node;
class ParticleSystem;
}

namespace Drovik {

class EnemyShip;
class WaveConfig;

/// The waves of a main level: four waves of the level row's enemies, then the boss with its
/// escort; the live enemies the battle fights against and the end-of-wave test. After a lost
/// boss fight the level replays wave 4 until the player asks for the boss again.
class WaveController : public _BaseBehaviour,
                       public IController,
                       public IEventAwake,
                       public IEventStart,
                       public IEventListener {
public:
    /// Identifier of the delayed boss spawn (and the delayed expedition start), so a reset
    /// cancels them.
    static constexpr const char* WAVE_TWEEN = "WAVE_TWEEN";
    /// The boss appears this many real seconds after its wave starts.
    static constexpr float BOSS_DELAY = 2.0f;

    /// The live enemies of the current wave or expedition.
    std::vector<engine::Ref<EntityController>> enemies;
    /// The row of the running level; none before the first level starts.
    std::shared_ptr<WaveData> waveData;
    /// Set at each wave start; only `radius` (the boss's height) is used.
    float delAngle = 0;
    int32_t radius = 0;
    /// Enemies spawned so far in the wave.
    int32_t numEnemy = 0;
    /// 0 before the first wave, 1 to 5 during the level (5 = the boss), 6 once won.
    int32_t curWave = 0;
    /// Waves played in the boss fight, crystal hunt and hydra assault.
    int32_t curWaveExpedition = 0;
    /// The level played; for the base siege the level reached.
    int32_t expeditionLevel = 0;
    /// The id of the running expedition (`EXPEDITION_BOSS` to `EXPEDITION_HYDRA`).
    int32_t expeditionMode = 0;
    /// Enemies to spawn in the wave.
    int32_t toalEnemy = 0;
    /// The spawning routine still has enemies to place.
    bool isSpawningWave = false;
    /// An expedition runs instead of the main waves.
    bool isExpedition = false;
    engine::Ref<engine::ParticleSystem> hydraPortalEffect;
    std::function<void()> OnExpeditionLose;
    std::function<void()> OnExpeditionWin;
    /// Called by the boss-warning popup when it shows.
    std::function<void()> OnCreateBoss;

    // --- expeditions ---
    static constexpr int32_t EXPEDITION_BOSS = 0;
    static constexpr int32_t EXPEDITION_CRYSTAL = 1;
    static constexpr int32_t EXPEDITION_SIEGE = 2;
    static constexpr int32_t EXPEDITION_HYDRA = 3;
    /// Real seconds between an expedition's start and its first wave.
    static constexpr float EXPEDITION_DELAY = 2.0f;
    /// Identifier of the hydra's entrance.
    static constexpr const char* TWEEN_HYDRA = "TWEEN_HYDRA";

    /// Suspends the running level for expedition `id` at `level`: its enemies go, the first
    /// expedition wave comes 2 real seconds later. An id outside 0 to 3 is refused (logged)
    /// before anything of the level is touched.
    void StartExpedition(int32_t id, int32_t level);
    /// The next wave of the running expedition; `level` <= 0 keeps `expeditionLevel`. The boss
    /// fight and crystal hunt are won after five waves, the hydra assault after one.
    void CreateWaveExpedition(int32_t id, int32_t level);
    EntityController* CreateBossGem(engine::Vector3 position);
    EntityController* CreateBossCrystal(engine::Vector3 position);
    EntityController* CreateBossHydra();
    /// Back to the level: a win pays the record and restarts the interrupted wave, a loss
    /// loses the level with `loseType`.
    void OnExpeditionOver(bool isWin, int32_t loseType);
    /// The siege has no last wave: its end by time or a sunk ship is a win, paying the trait
    /// points of the last completed level.
    void WinBaseSiege();
    /// A hydra assault at level 1.
    void TestExpedition() { StartExpedition(EXPEDITION_HYDRA, 1); }

    void LocateController() override;
    bool IsActive() const override { return node() && node()->activeSelf(); }
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, EventParam param) override;

    /// The row of the player's level; a level beyond the table plays its last row (logged once).
    void OnNewGame();
    void StartWave();
    /// A point on the top, left or right edge of the battle camera's view.
    engine::Vector3 GetEnemySpawnPosition();
    EntityController* CreateEnemy(engine::Vector3 position);
    /// The boss with its escort; the escort is appended to `enemies`, the boss is not.
    EntityController* CreateBoss(engine::Vector3 position);
    /// Removes the entity from `enemies`; true when it was there.
    bool RemoveEnemy(EntityController* entity);
    /// Runs after a death: when that death took an enemy off the wave (see `RemoveEnemy`) and
    /// no enemy is left or still to come, the wave is cleared: the daily quest counts it and
    /// the next wave starts. A death of anything else (the main ship sunk while the boss is
    /// still on its way) never ends the wave.
    void CheckWin();
    /// Clears the field: stops spawning, recycles the live enemies, cancels a pending boss.
    void ResetWave();
    /// The HUD's boss button after a lost boss fight.
    void EnterBossFight();

private:
    engine::Routine CreateWave();
    void SpawnOne();
    void SpawnBoss();
    /// A wave (or its boss) of which nothing could be made ends by losing the level.
    void LoseUnmadeWave(const std::string& what);
    static const WaveData* FallbackRow(const WaveConfig& table, int32_t level);
    /// The spawned entity, set up as the wave's: id, kind, the row's picture (when a row is
    /// given), stats from its table.
    static EntityController* SetUpShip(engine::Node* instance, engine::Vector3 position, int32_t id, TypeShip type,
                                       const EnemyShip* row);
    /// Fills the reward popup with the reward of the level played and raises the win.
    void WinExpedition(RewardType rewardType, const std::string& reward);
    /// The wave of the boss fight or crystal hunt: one ship of that kind.
    void CreateExpeditionShip(int32_t id, int32_t level);
    void CreateWaveHydra(int32_t level);
    /// Raises the saved level of the expedition just won, when it was the highest unlocked.
    void RaiseExpeditionRecord();

    engine::RoutineHandle m_SpawnRoutine;
    bool m_IsEnemyRemoved = false;
    // Enemies of the running wave that were made.
    int32_t m_MadeInWave = 0;
};

}  // namespace Drovik
