#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/EventParam.h"
#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/RoutineHandle.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "modes/AircraftSlot.h"
#include "modes/LoseType.h"
#include "ui/ScreenUI.h"

class EntityController;

namespace engine {
class Node;
}

namespace Drovik {

class BackgroundAnim;

/// The main battle scene's group: the scene's anchors, the main ship of the running level, the
/// boss timer, the top screen, and the single step that decides a level. Also the merge
/// board's ships and the aircraft, the drifting islands, and the upgrade hints the menus'
/// badges read.
class GamePlayGroup : public _BaseBehaviour, public IGroup {
public:
    /// Identifier of the first-buy and first-merge camera zoom.
    static constexpr const char* CAMERA_ZOOM_TWEEN = "CAMERA_ZOOM_TWEEN";
    /// The battle runs this slowly from a loss until the lose event.
    static constexpr float LOSE_TIME_SCALE = 0.1f;
    /// Real seconds between a sunk main ship and the lose event, so the slowed battle shows.
    static constexpr float SUNK_DELAY = 2.0f;
    static constexpr float SHAKE_STRENGTH = 0.05f;
    /// Game seconds between two islands, and where each one comes in.
    static constexpr float ISLAND_SECONDS = 40;
    static constexpr engine::Vector3 ISLAND_START{0, 10, 0};

    /// The screen on top.
    engine::Ref<ScreenUI> GameState;
    /// The battle camera: bullets leaving its view may go.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uiCamera;
    /// The scrolling battle background; a won level moves it to the next set.
    engine::Ref<BackgroundAnim> bgAnim;
    /// Parents of the enemies, the main ship, the aircraft and the siege base.
    engine::Ref<engine::Node> shipGroup;
    engine::Ref<engine::Node> enemyGroup;
    engine::Ref<engine::Node> mainShip;
    engine::Ref<engine::Node> aircraftGroup;
    engine::Ref<engine::Node> baseSiegeGroup;
    /// The main ship of the running level; empty between levels.
    engine::Ref<EntityController> ship;
    /// The ships on the merge board.
    std::vector<engine::Ref<EntityController>> mergeShips;
    /// The aircraft entities present.
    std::vector<engine::Ref<EntityController>> aircrafts;

    /// Templates of the decorative islands; each carries an `IslandPattern`.
    std::vector<std::string> listIslandPattern;
    /// The islands now drifting through the battle.
    std::vector<engine::Ref<engine::Node>> listIsland;
    /// The island routine may place islands.
    bool isSpawningIsland = true;
    /// The island routine has been started; a second start does nothing until a stop.
    bool isStartSpawnIsland = false;
    engine::RoutineHandle islandSpawnRotine;

    /// Seconds left on the boss or expedition timer, in game time.
    float bossTime = 0;
    /// Base time limit of a boss wave.
    float maxBossTime = 20;
    bool isCountingBossTime = false;

    void LocateGroup() override;

    void SetGameState(ScreenUI* screen) { GameState = screen; }
    /// The win screen is on top.
    bool IsWin() const;

    /// Starts the battle side of a level: the old ship goes, the first wave starts, the
    /// equipped ship comes.
    void SetNewLevel(int32_t level);
    /// Recycles the main ship, when there is one.
    void OnResetAll();
    /// (Re)builds the main ship from the equipped ship, full hit points.
    void LoadPlayerShipData();
    /// After a hit on the main ship: a sunk ship loses the level 2 real seconds later, or
    /// ends the running expedition.
    void CheckLose();
    /// Decides the running level once: every later win or loss of it does nothing. A loss
    /// slows the battle to a tenth until the lose event.
    void SetGameOver(bool isWin, float delay, EventParam param);
    /// Wins at once, without the game-over step.
    void SetFinishPlay();
    /// The first-buy and first-merge zoom: the battle freezes while the camera flies to the
    /// target and zooms in, then runs again; the camera returns 2 s after the zoom began.
    void CameraZoomEffect(engine::Node* target);
    /// Cross-fades the background to the hydra's set.
    void ChangeBackgroundHydra();
    /// Stops or restarts the scrolling background grid; nothing without one.
    void StopBackgroundGrid(bool isStop);
    /// One shake of the battle camera, strength 0.05; nothing without a `CameraShake` on it.
    void CameraShake();

    // --- the island decorations
    /// Starts the island routine unless it was started already: one island at once, then one
    /// every 40 s of game time. Switching the group off ends the routine but keeps it counted
    /// as started, so islands come back only after the next stop and start.
    void StartIslandSpawn();
    /// The islands vanish at once and the routine stops.
    void StopIslandSpawn();
    /// One island from a random template, dressed from the current background's art, at the top.
    void SpawnIsland();

    /// The side rule, by tags: "Enemy" and "EnemyCantBeAttack" may attack "Player"; "Player"
    /// and "MergeShip" may attack "Enemy". So no attack reaches "EnemyCantBeAttack", and none
    /// tested here reaches a merge ship.
    static bool isCanAttack(const engine::Node* obj1, const engine::Node* obj2);
    /// Re-applies the stats of every board ship.
    void UpdateFleet();
    /// Re-applies the stats of every aircraft entity present.
    void UpdateAircrafts();

    // --- the merge board (GamePlayGroupBoard.cpp) ---
    /// The board slots, in slot order: slot k is key k of the board record. A slot with a
    /// child is occupied.
    std::vector<engine::Ref<engine::Node>> mergeShipTrans;

    /// Places the saved board; entries the slots or templates lack are dropped (logged).
    void LoadMergeShip();
    /// Buys one level-1 ship: into the first free slot, or into stock when the board is full.
    /// `onDone` is the caller's payment step. Waits while a merge jump is pending.
    void CreateMergeShip(std::function<void()> onDone = {});
    /// A new ship of template `index`, placed in the first free slot; nullptr without one.
    EntityController* SpawnShip(int32_t index);
    /// Moves one stock ship into a free slot.
    void FillMergeShip();
    /// Merges the first equal pair (in stock when every board ship is at the top level).
    /// Waits while a merge jump is pending.
    void MergeShips(std::function<void()> onDone = {});
    /// Moves board ships into the empty slots of their list positions.
    void UpdateFormation();
    void UpdateBuyShipCost();
    void UpdateMergeShipCost();
    void UpdateAtkShipCost();
    void UpdateHpShipCost();
    /// A merge's jump is running; buys and merges queue until it ends.
    bool IsMergeJumping() const { return m_isMergeJumping; }
    /// Runs `action` now, or once the running merge jump has ended.
    void AfterMergeJump(std::function<void()> action) {
        if (!WaitForMergeJump(action)) action();
    }

    // --- the aircraft (GamePlayGroupBoard.cpp) ---
    /// The flight slots, one per entry of the equipped aircraft.
    std::vector<engine::Ref<AircraftSlot>> aircraftSlots;
    /// Five empty entries, then the equipped aircraft.
    void LoadAircaftsEquipped();
    /// Clones the equipped aircraft each slot lacks; an id the templates lack empties its slot.
    void ReloadAircaftsEquipped();
    /// Recycles the aircraft of `slot` (modulo the entries) and records the slot empty.
    void UnequipAircaft(int32_t slot);
    /// The entry of the first aircraft with that id; 0 when none.
    int32_t GetAircraftSlot(int32_t id) const;

    // --- upgrade hints (GamePlayGroupHints.cpp), read from the save records at each call
    /// Crystals to spend and the equipped ship below the top level.
    bool isHaveCrystalToUpgrade() const;
    /// Some saved mastery node, in saved order, can be upgraded and the free points cover it.
    bool isHaveMasteryPointToUpgrade() const;
    /// The earliest owned weapon with the largest equipped effect above 0; -1 when there is
    /// none or it is the one equipped.
    int32_t BetterWeaponId() const;
    int32_t BetterArmorId() const;
    bool isHaveBetterWeapon() const { return BetterWeaponId() >= 0; }
    bool isHaveBetterArmor() const { return BetterArmorId() >= 0; }
    bool isHaveBetterGear() const { return isHaveBetterArmor() || isHaveBetterWeapon(); }
    /// Some owned item holds the shards of its next level (5 at the level cap).
    bool isHaveWeaponToUpgrade() const;
    bool isHaveArmorToUpgrade() const;
    bool isHaveAircraftToUpgrade() const;
    bool isHaveGearToUpgrade() const { return isHaveWeaponToUpgrade() || isHaveArmorToUpgrade(); }
    /// Fewer aircraft equipped than flight slots unlocked.
    bool isHaveEmptyAircraftSlot() const;
    /// With a slot free, the earliest owned aircraft with the largest factor above 0, unless
    /// it is equipped; -1 otherwise.
    int32_t BetterAircarftId() const;
    bool isHaveBetterAircraft() const { return BetterAircarftId() >= 0; }
    bool isHaveFreeGold() const;
    bool isHaveFreeGem() const;

protected:
    void Start() override;
    /// The boss or expedition timer, in game time.
    void Update() override;

private:
    float m_mainCamSize = 0;
    engine::Vector3 m_mainCamPos;
    bool m_isMergeJumping = false;
    std::vector<std::function<void()>> m_waitingBoardActions;

    /// A run-out timer or a sunk ship during an expedition: the base siege is won (it has no
    /// last wave), any other expedition lost for `why`. False when no expedition runs.
    bool EndExpedition(LoseType why);

    engine::Routine IslandSpawning();
    /// The equipped flagship's template; a saved id the templates lack falls back to the
    /// first flagship, and the record is mended.
    std::string EquippedShipPrefab();

    void FinishMergeJump();
    /// Queues `action` behind a running merge jump; false (nothing queued) when none runs.
    bool WaitForMergeJump(std::function<void()> action);
    /// Zooms onto `target` when `firstTime` is set, and clears it; answers whether it zoomed.
    bool ZoomTheFirstTime(bool& firstTime, engine::Node* target);
    /// Takes the pair off the list and ship 2 off the saved board, and clones the next level
    /// into `slot1`, hidden, at ship 1's place in the list; without a clone the pair is put
    /// back and nullptr answered.
    EntityController* CloneMergedShip(EntityController& ship1, EntityController& ship2, int32_t slot1);
    /// Ship 2 jumps onto ship 1; on landing both go, `merged` shows, stock refills the board
    /// and the formation packs. Board actions wait meanwhile.
    void StartMergeJump(EntityController& ship1, EntityController& ship2, engine::Node& merged, bool zoomed);
    int32_t FirstFreeSlot() const;
    int32_t SlotIndexOf(const engine::Node* ship) const;
};

}  // namespace Drovik
