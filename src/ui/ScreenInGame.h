#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "features/shop/RewardAdGate.h"
#include "ui/BossHp.h"
#include "ui/BossSuggest.h"
#include "ui/ButtonAdsCooldown.h"
#include "ui/EnergyBar.h"
#include "ui/PowerChange.h"
#include "ui/ScreenUI.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace Drovik {

class GamePlayGroup;
class KitButton;
class QuestData;
class UiKit;
class UIGroup;

/// The battle HUD, registered in `Pool` under its own type: the level, stage and wave bar, the
/// fleet power, the four shop actions (buy, merge, attack and hit-point upgrades) with gold or a
/// rewarded advertisement, the boss controls, the side buttons and the widgets the battle writes
/// into. The game runs under it.
class ScreenInGame : public ScreenUI {
public:
    static constexpr std::string_view LEVEL_PREFIX = "LEVEL ";
    /// Seconds a finger holds an upgrade button before it repeats every frame.
    static constexpr float HOLD_SECONDS = 1.0f;
    /// Gaps of the wave bar: five waves, four gaps.
    static constexpr int32_t WAVE_GAPS = 4;
    static constexpr int32_t BOSS_WAVE = 5;
    static constexpr float WAVE_FILL_SECONDS = 0.4f;
    static constexpr float WAVE_ARROW_SECONDS = 0.3f;
    /// Seconds before the boss bar slides in at the boss wave.
    static constexpr float BOSS_BAR_DELAY = 2.5f;
    /// Levels up to this one keep the side buttons hidden.
    static constexpr int32_t SIDE_BUTTONS_LEVEL = 4;
    /// The blessing button's variant of the tutorial and the quest it waits for.
    static constexpr int32_t REINFORCEMENT_TUTORIAL = 3;
    static constexpr int32_t REINFORCEMENT_QUEST = 40;
    /// The reward ship offer stays while the second player ship's unlock progress is below this.
    static constexpr int32_t REWARD_SHIP_ID = 2;
    static constexpr int32_t REWARD_SHIP_PROGRESS = 3;
    /// Advertisement actions are offered only after this many gold ones.
    static constexpr int32_t ADS_AFTER_COUNT = 3;
    /// The placements the advertisement actions count under.
    static constexpr std::string_view ADS_BUY = "BUY";
    static constexpr std::string_view ADS_MERGE = "MERGE";
    /// The advertisement offers' labels: they stand where the gold buttons stand, so they say
    /// that pressing plays an advertisement.
    static constexpr const char* ADS_BUY_LABEL = "AD: BUY";
    static constexpr const char* ADS_MERGE_LABEL = "AD: MERGE";
    /// The first slot of "UPGRADE_CHANGE": which price the level flow recomputes.
    static constexpr int32_t UPGRADE_BUY = 1;
    static constexpr int32_t UPGRADE_MERGE = 2;
    static constexpr int32_t UPGRADE_ATK = 3;
    static constexpr int32_t UPGRADE_HP = 4;

    /// The battle's own sound plays unmuffled under the HUD.
    ScreenInGame() { isHaveAmbientSound = false; }

    // --- texts ---
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtPower;
    engine::Ref<engine::Text> txtShipAtk;
    engine::Ref<engine::Text> txtShipHp;
    engine::Ref<engine::Text> txtSizeFleet;

    // --- buttons; each action's price, greyed look and advertisement count live on its kit button ---
    engine::Ref<KitButton> btnRestart;
    engine::Ref<KitButton> btnBuyShip;
    engine::Ref<KitButton> btnMergeShip;
    engine::Ref<KitButton> btnBuyShipAds;
    engine::Ref<KitButton> btnMaxSlotShip;
    engine::Ref<KitButton> btnMergeShipAds;
    engine::Ref<KitButton> btnUpAtk;
    engine::Ref<KitButton> btnUpHp;
    engine::Ref<KitButton> btnUpSizeFleet;
    /// The holder of the four actions, hidden during expeditions.
    engine::Ref<engine::Node> UpgradeHolderObj;

    // --- hold to repeat ---
    bool isUpdatingAtk = false;
    bool isUpdatingHp = false;
    bool isHolding = false;
    float holdTime = 0;

    // --- the wave bar ---
    engine::Ref<engine::Node> waveObj;
    engine::Ref<engine::Node> normalWave;
    engine::Ref<engine::Node> bossWave;
    engine::Ref<engine::Text> txtWave;
    engine::Ref<engine::Text> txtWave2;
    std::vector<engine::Ref<engine::Image>> listWaveImage;
    engine::Ref<engine::RectTransform> arrowWaveTrans;

    // --- the boss controls ---
    engine::Ref<KitButton> btnEnterBoss;
    engine::Ref<BossSuggest> bossSuggest;
    /// The pointing hand at the boss button, shown once after the first lost boss fight.
    engine::Ref<engine::Node> handBoss;
    engine::Ref<BossHp> bossHp;
    /// The blessing button's object.
    engine::Ref<engine::Node> reinforcementUI;

    // --- side buttons and their dots ---
    engine::Ref<KitButton> btnRewardShip;
    engine::Ref<engine::Node> rewardShipNoti;
    engine::Ref<KitButton> btnDailySpin;
    engine::Ref<engine::Node> notiFreeSpin;
    engine::Ref<engine::Node> notiAdsSpin;
    engine::Ref<KitButton> btnDailyQuest;
    /// The daily quest button's dots: a claimable quest with a free claim, and with an
    /// advertisement claim.
    engine::Ref<engine::Node> notiQuest;
    engine::Ref<engine::Node> notiQuestAds;
    engine::Ref<KitButton> btnCaptainPack;

    // --- the guided quest line ---
    /// The quest the line shows (a row of the quest table), nullptr while it is hidden.
    const QuestData* questShown = nullptr;
    /// The progress the line shows.
    int32_t questProgressShown = 0;
    /// The quest line's object: shown exactly while there is a quest.
    engine::Ref<engine::Node> questLine;

    // --- widgets ---
    engine::Ref<PowerChange> powerChange;
    /// The cool-downs of the buy and merge advertisement offers.
    engine::Ref<ButtonAdsCooldown> adsBuyShip;
    engine::Ref<ButtonAdsCooldown> adsMergeShip;
    engine::Ref<EnergyBar> energyBar;

    /// Its widget tree under `uiNode`, filling it; the top bar's counters go to `ui`.
    static engine::Ref<ScreenInGame> Build(UiKit& kit, engine::Node& uiNode, UIGroup& ui);

    bool IS_PAUSE_GAME() const override { return false; }
    void Show() override;

    /// "LEVEL " followed by the decimal level.
    static std::string LevelText(int32_t level);
    /// "Stage " followed by the level and the stage joined by a hyphen.
    static std::string StageText(int32_t level, int32_t stage);
    void SetLevel(int32_t level);
    /// The level `SetLevel` last wrote: the level being played.
    int32_t Level() const { return m_level; }
    /// The wave bar for the wave that starts (1 to 5), at the end of this frame.
    void SetWave(int32_t wave, int32_t level, int32_t stage);
    /// The boss bar slides in after `time` seconds; the wave bar hides.
    void SetBossFightUI(float time);
    /// The main-mode controls off while an expedition runs, back on when it ends.
    void SetUiExpedition(bool isActive);

    void UpdateReinforcement();
    void UpdateRewardShip(bool isActive);
    void UpdateDailySpin(bool isActive);
    void UpdateNotiSpin();
    void UpdateDailyQuest(bool isActive);
    /// Over the completed, unclaimed daily quests still in the table: `notiQuestAds` shown when
    /// one is claimed by advertisement, `notiQuest` when one is claimed freely.
    void UpdateNotiDailyQuest();
    /// The line shows `data` from progress 0; nullptr hides it.
    void SetupQuest(const QuestData* data);
    void UpdateProgressQuest(int32_t progress);
    void UpdateCaptainPack(bool isActive);
    /// The four prices, the flagship's attack and hit points, the advertisement counts.
    void UpdateTextUpgrade();
    /// Which actions can be pressed, and which advertisement offers show.
    void UpdateButtonStat();
    /// The fleet's ships over its size.
    void UpdateSlotFleetText();
    /// The fleet power, with its pop when it changed.
    void UpdatePowerUI();

    // --- the actions, as the buttons call them ---
    void BuyShip();
    void MergeShip();
    void BuyShipAds();
    void MergeShipAds();
    void UpgradeAtk();
    void UpgradeHp();
    void HoldingUpgradeAtk(bool isHold);
    void HoldingUpgradeHp(bool isHold);
    void ClickUpgradeAtk() { UpgradeAtk(); }
    void ClickUpgradeHp() { UpgradeHp(); }
    void EnterBoss();
    /// The fleet holds as many ships as its size allows.
    static bool IsFleetFull();

    /// The advertisement offers' guards: one request at a time each.
    const RewardAdGate& BuyAdGate() const { return m_buyAd; }
    const RewardAdGate& MergeAdGate() const { return m_mergeAd; }

protected:
    void Start() override;
    void Update() override;

private:
    void Wire();
    void ShowFleetPopup();
    /// The events every ship purchase or merge raises after it paid.
    void RaiseShipEvents(int32_t upgrade, int32_t mission);
    /// One purchase or merge on the board, paid with gold or with an advertisement use.
    void RunShipAction(bool isMerge, bool withAd);
    /// Queues `retry` behind a running merge jump; false when none runs.
    bool WaitForMergeJump(GamePlayGroup& group, void (ScreenInGame::*retry)());
    /// One stat upgrade for `cost`; false when the gold is short.
    bool UpgradeStat(bool isAtk);
    engine::Routine WaveRoutine(int32_t wave, int32_t level, int32_t stage);

    int32_t m_level = 0;
    RewardAdGate m_buyAd;
    RewardAdGate m_mergeAd;
    engine::RoutineHandle m_waveRoutine;
};

}  // namespace Drovik
