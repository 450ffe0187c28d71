/*
 * Runs the battle HUD: it turns button presses into purchases, merges and upgrades, and shows
 * prices, badges, the quest line and the wave track from the saved state. `Start` calls `Wire`,
 * which binds the buttons; the paid actions check their conditions, change the battle and player
 * data, then raise events instead of redrawing the labels themselves. Ship purchases and merges go
 * through `RunShipAction`, whose payment waits for the board's callback, while stat upgrades are
 * paid at once. Wave changes are drawn by a routine at the end of the frame, and a newer one
 * replaces an older one.
 */
#include "ui/ScreenInGame.h"

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/RoutineScheduler.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/WaitEndOfFrame.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestData.h"
#include "features/dailyquest/QuestRewardType.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "features/dailyspin/DailySpinSaveData.h"
#include "features/quests/MissionType.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "modes/WaveController.h"
#include "services/ServicesController.h"
#include "services/events/ClickBtnReplay.h"
#include "state/BattleSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerBattleController.h"
#include "state/PlayerInfo.h"
#include "state/PlayerSecret.h"
#include "state/StatType.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitButton.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupDailyQuest.h"
#include "ui/popups/PopupDailySpin.h"
#include "ui/popups/PopupRewardShip.h"
#include "ui/popups/PopupUpgradeFleetSize.h"

namespace Drovik {

namespace {

// A missing widget is skipped, so a layout may leave parts out without each refresh having to test
// for them.
void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.get()) n->SetActive(shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get()) c->node()->SetActive(shown);
}

template <class T>
bool IsShown(const engine::Ref<T>& component) {
    const T* c = component.get();
    return c && c->node()->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

std::string AdsCount(int32_t left) { return std::to_string(left) + "/" + std::to_string(BattleSaveData::DAILY_ADS_UPGRADE); }

bool HasGold(const BigInteger& cost) { return _BaseBehaviour::PlayerData()->gold >= cost; }

// Strictly above: at exactly SIDE_BUTTONS_LEVEL the side buttons are still hidden.
bool IsAboveSideLevel() { return _BaseBehaviour::PlayerData()->level > ScreenInGame::SIDE_BUTTONS_LEVEL; }

template <class T>
void ShowPopup(T* popup) {
    if (popup) popup->Show();
}

}  // namespace

std::string ScreenInGame::LevelText(int32_t level) { return std::string(LEVEL_PREFIX) + std::to_string(level); }

// Level 3, stage 2 gives "Stage 3-2".
std::string ScreenInGame::StageText(int32_t level, int32_t stage) {
    return "Stage " + std::to_string(level) + "-" + std::to_string(stage);
}

void ScreenInGame::SetLevel(int32_t level) {
    m_level = level;
    SetText(txtLevel, LevelText(level));
}

void ScreenInGame::Start() {
    ScreenUI::Start();
    Wire();
}

void ScreenInGame::Wire() {
    SetEvent(btnRestart ? btnRestart->button.get() : nullptr, [] {
        EventController::RaiseEvent(EventName::GAMEPLAY_END_LEVEL_ADS);
        if (ServicesController* services = Services()) services->PushEvent(ClickBtnReplay());
    });
    // Binds a button to a member function; a button absent from the layout is passed over.
    auto wire = [this](const engine::Ref<KitButton>& button, void (ScreenInGame::*action)()) {
        if (KitButton* b = button.get()) SetEvent(b->button.get(), [this, action] { (this->*action)(); });
    };
    wire(btnBuyShip, &ScreenInGame::BuyShip);
    wire(btnMergeShip, &ScreenInGame::MergeShip);
    wire(btnBuyShipAds, &ScreenInGame::BuyShipAds);
    wire(btnMergeShipAds, &ScreenInGame::MergeShipAds);
    wire(btnUpAtk, &ScreenInGame::ClickUpgradeAtk);
    wire(btnUpHp, &ScreenInGame::ClickUpgradeHp);
    wire(btnEnterBoss, &ScreenInGame::EnterBoss);
    wire(btnUpSizeFleet, &ScreenInGame::ShowFleetPopup);
    // Fullness is tested again at the click, because the button may still be showing from the last
    // refresh although a slot has since come free.
    if (KitButton* b = btnMaxSlotShip.get()) SetEvent(b->button.get(), [this] {
            if (IsFleetFull()) ShowFleetPopup();
        });
    if (KitButton* b = btnRewardShip.get()) SetEvent(b->button.get(), [this] {
            if (UIGroup* ui = UI()) ShowPopup(ui->PopupRewardShip());
            SetShown(rewardShipNoti, false);
        });
    if (KitButton* b = btnDailySpin.get()) SetEvent(b->button.get(), [] {
            if (UIGroup* ui = UI()) ShowPopup(ui->PopupDailySpin());
        });
    if (KitButton* b = btnDailyQuest.get()) SetEvent(b->button.get(), [] {
            if (UIGroup* ui = UI()) ShowPopup(ui->PopupDailyQuest());
        });
    if (KitButton* b = btnCaptainPack.get()) SetEvent(b->button.get(), [] {
            if (UIGroup* ui = UI()) ShowPopup(ui->PopupCaptainPack());
        });
    // The press starts the hold and the click upgrades once; lifting the finger ends the hold.
    for (auto [button, isAtk] : {std::pair{btnUpAtk.get(), true}, std::pair{btnUpHp.get(), false}}) {
        if (!button || !button->button) continue;
        engine::Button& b = *button->button;
        // Cleared first, so that calling `Wire` again does not stack a second pair of listeners on
        // the button.
        b.onPress.RemoveAllListeners();
        b.onRelease.RemoveAllListeners();
        b.onPress.AddListener([this, isAtk] { isAtk ? HoldingUpgradeAtk(true) : HoldingUpgradeHp(true); });
        b.onRelease.AddListener([this, isAtk] { isAtk ? HoldingUpgradeAtk(false) : HoldingUpgradeHp(false); });
    }
}

void ScreenInGame::Show() {
    ScreenUI::Show();
    if (UIGroup* ui = UI()) ui->UpdateMenu();
    UpdateReinforcement();
    UpdateRewardShip(true);
}

// ------------------------------------------------------------ the shop actions

bool ScreenInGame::IsFleetFull() {
    // More ships than slots also counts as full. With 12 slots, 11 ships leave room and 12 do not.
    auto battle = BattleData();
    return static_cast<int32_t>(battle->dictSaveMergeShip.size()) >= battle->numSlotMergeShips;
}

void ScreenInGame::ShowFleetPopup() {
    if (UIGroup* ui = UI()) ShowPopup(ui->PopupUpgradeFleet());
}

// The mission comes in as a plain number and is turned back into a `MissionType` here, because the
// event carries it in that type.
void ScreenInGame::RaiseShipEvents(int32_t upgrade, int32_t mission) {
    EventController::RaiseEvent(EventName::UPGRADE_CHANGE, EventParam(this, upgrade));
    EventController::RaiseEvent(EventName::SOUND_BTN_UPGRADE);
    EventController::RaiseEvent(EventName::LIGHT_HAPTIC);
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_SLOT_FLEET);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam(nullptr, static_cast<MissionType>(mission)));
}

void ScreenInGame::RunShipAction(bool isMerge, bool withAd) {
    GamePlayGroup* group = GamePlay();
    // No board means no purchase or merge, so nothing is paid.
    if (!group) return;
    // The board calls back only when it bought or merged: that is when the action is paid.
    auto paid = [self = engine::Ref<ScreenInGame>(this), isMerge, withAd] {
        ScreenInGame* hud = self.get();
        if (!hud) return;
        auto battle = BattleData();
        battle->AddUpgradeShipCount(isMerge ? battle->mergeShipCount : battle->buyShipCount);
        // The advertisement path passes one use to that action's ad counter and leaves the gold
        // alone; the other path adds the cost as a negative amount.
        if (withAd) battle->UseAdsUpgrade(isMerge ? battle->adsMergeShip : battle->adsBuyShip, 1);
        else PlayerData()->AddGold(-(isMerge ? battle->mergeShipCost : battle->buyShipCost));
        hud->RaiseShipEvents(isMerge ? UPGRADE_MERGE : UPGRADE_BUY,
                             static_cast<int32_t>(isMerge ? MissionType::MERGE : MissionType::BUY));
    };
    if (isMerge) group->MergeShips(paid);
    else group->CreateMergeShip(paid);
}

// Behind a merge's jump a gold action waits; when it runs the gold and the fleet are checked
// again, so a queue of purchases never spends gold that is gone.
bool ScreenInGame::WaitForMergeJump(GamePlayGroup& group, void (ScreenInGame::*retry)()) {
    // False tells the caller to act now. True means the retry is queued, so the caller must not
    // run the action as well.
    if (!group.IsMergeJumping()) return false;
    group.AfterMergeJump([self = engine::Ref<ScreenInGame>(this), retry] {
        if (ScreenInGame* hud = self.get()) (hud->*retry)();
    });
    return true;
}

void ScreenInGame::BuyShip() {
    GamePlayGroup* group = GamePlay();
    // Gold is tested before the slots, so a full fleet opens its popup only for a player who could
    // pay.
    if (!group || !HasGold(BattleData()->buyShipCost)) return;
    if (IsFleetFull()) return ShowFleetPopup();
    if (!WaitForMergeJump(*group, &ScreenInGame::BuyShip)) RunShipAction(false, false);
}

// No pair is looked for here. `UpdateButtonStat` greys the button without one, and payment happens
// only in the board's callback, so a press that merges nothing costs nothing.
void ScreenInGame::MergeShip() {
    GamePlayGroup* group = GamePlay();
    if (!group || !HasGold(BattleData()->mergeShipCost)) return;
    if (!WaitForMergeJump(*group, &ScreenInGame::MergeShip)) RunShipAction(true, false);
}

void ScreenInGame::BuyShipAds() {
    // Tested before the advertisement, so nobody watches one for a ship that has no slot.
    if (IsFleetFull()) return ShowFleetPopup();
    m_buyAd.Show(std::string(ADS_BUY), [self = engine::Ref<ScreenInGame>(this)] {
        if (ScreenInGame* hud = self.get()) hud->RunShipAction(false, true);
    });
}

// The pair is checked before the advertisement and merged in its reward: closing it early
// merges nothing and changes no counter.
void ScreenInGame::MergeShipAds() {
    if (!GamePlay() || !BattleData()->isHaveShipToMerge()) return;
    m_mergeAd.Show(std::string(ADS_MERGE), [self = engine::Ref<ScreenInGame>(this)] {
        if (ScreenInGame* hud = self.get()) hud->RunShipAction(true, true);
    });
}

// Shared by both stats. Too little gold returns false before anything has changed.
bool ScreenInGame::UpgradeStat(bool isAtk) {
    auto battle = BattleData();
    // Taken once before the upgrade, so the amount tested and the amount paid are the same even if
    // upgrading moves the price.
    const BigInteger cost = NumberHelper::ToBigInt(isAtk ? battle->shipUpgradeAtkCost : battle->shipUpgradeHpCost);
    if (!HasGold(cost)) return false;
    PlayerData()->AddGold(-cost);
    battle->UpgradeStat(isAtk ? StatType::Atk : StatType::Hp);
    battle->AddUpgradeShipCount(isAtk ? battle->shipUpgradeAtkCount : battle->shipUpgradeHpCount);
    EventController::RaiseEvent(EventName::SOUND_BTN_UPGRADE);
    EventController::RaiseEvent(EventName::LIGHT_HAPTIC);
    EventController::RaiseEvent(EventName::UPGRADE_CHANGE, EventParam(this, isAtk ? UPGRADE_ATK : UPGRADE_HP));
    // Raised after the gold, the stat and the count have all been dealt with, so a save made on it
    // holds the whole upgrade.
    EventController::RaiseEvent(EventName::SAVE_DATA);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST,
                                EventParam(nullptr, isAtk ? MissionType::ENHANCEATK : MissionType::ENHANCEHP));
    return true;
}

void ScreenInGame::UpgradeAtk() { UpgradeStat(true); }

void ScreenInGame::UpgradeHp() { UpgradeStat(false); }

// Press and release both zero the timer, so no time from an earlier hold counts toward the next.
void ScreenInGame::HoldingUpgradeAtk(bool isHold) {
    isHolding = isHold;
    isUpdatingAtk = isHold;
    holdTime = 0;
}

void ScreenInGame::HoldingUpgradeHp(bool isHold) {
    isHolding = isHold;
    isUpdatingHp = isHold;
    holdTime = 0;
}

void ScreenInGame::Update() {
    if (!isHolding) return;
    // Game time: a stopped game (a tutorial step) never starts the repeat.
    holdTime += engine::Time::deltaTime();
    // The timer is not set back after the threshold, so from then on an upgrade is tried every
    // frame: at 60 frames a second, up to 60 a second until the finger lifts. A try without enough
    // gold changes nothing.
    if (holdTime < HOLD_SECONDS) return;
    if (isUpdatingAtk) UpgradeAtk();
    if (isUpdatingHp) UpgradeHp();
}

void ScreenInGame::EnterBoss() {
    // The type is written with its namespace because inside this class the plain name means the
    // accessor function.
    if (Drovik::WaveController* waves = WaveController()) waves->EnterBossFight();
    PlayerData()->numberClickFightBoss += 1;
}

// ------------------------------------------------------------ refreshes

void ScreenInGame::UpdateTextUpgrade() {
    auto battle = BattleData();
    if (KitButton* b = btnBuyShip.get()) b->SetPrice(NumberHelper::ToStringValue(battle->buyShipCost));
    if (KitButton* b = btnMergeShip.get()) b->SetPrice(NumberHelper::ToStringValue(battle->mergeShipCost));
    // The stat costs are converted exactly as in `UpgradeStat`, so the price shown is the price
    // charged.
    if (KitButton* b = btnUpAtk.get()) b->SetPrice(NumberHelper::ToStringValue(NumberHelper::ToBigInt(battle->shipUpgradeAtkCost)));
    if (KitButton* b = btnUpHp.get()) b->SetPrice(NumberHelper::ToStringValue(NumberHelper::ToBigInt(battle->shipUpgradeHpCost)));
    // Without a player the two stat labels keep their last text.
    if (PlayerBattleController* player = PlayerBattle()) {
        const PlayerInfo& info = *player->playerInfo;
        SetText(txtShipAtk, NumberHelper::ToStringValue(info.fightInfo->damage->physicDamage));
        SetText(txtShipHp, NumberHelper::ToStringValue(info.entityInfo->HP));
    }
    if (KitButton* b = btnBuyShipAds.get()) b->SetAdvertisement(true, AdsCount(battle->adsBuyShip));
    if (KitButton* b = btnMergeShipAds.get()) b->SetAdvertisement(true, AdsCount(battle->adsMergeShip));
}

void ScreenInGame::UpdateButtonStat() {
    auto battle = BattleData();
    const auto player = PlayerData();
    const bool canBuy = player->gold >= battle->buyShipCost;
    const bool canMergeGold = player->gold >= battle->mergeShipCost;
    const bool hasPair = battle->isHaveShipToMerge();
    const bool isFull = IsFleetFull();
    // A greyed kit button takes no presses: its grey look is the action's greyed overlay.
    if (KitButton* b = btnBuyShip.get()) b->SetGreyed(!canBuy);
    // Merging needs both the gold and a pair. Buying is greyed for lack of gold alone, so on a
    // full fleet its press can still open the fleet popup.
    if (KitButton* b = btnMergeShip.get()) b->SetGreyed(!(canMergeGold && hasPair));
    if (KitButton* b = btnUpAtk.get()) b->SetGreyed(!HasGold(NumberHelper::ToBigInt(battle->shipUpgradeAtkCost)));
    if (KitButton* b = btnUpHp.get()) b->SetGreyed(!HasGold(NumberHelper::ToBigInt(battle->shipUpgradeHpCost)));
    // The advertisement button appears only when gold falls short, ads remain, a slot is free and
    // the purchase count has gone past ADS_AFTER_COUNT; a count equal to it is not enough.
    const bool buyAds = !canBuy && battle->adsBuyShip > 0 && battle->buyShipCount > ADS_AFTER_COUNT && !isFull;
    // The same rule for merging, with a pair needed in place of a free slot.
    const bool mergeAds = !canMergeGold && battle->adsMergeShip > 0 && battle->mergeShipCount > ADS_AFTER_COUNT && hasPair;
    SetShown(btnBuyShipAds, buyAds);
    SetShown(btnMergeShipAds, mergeAds);
    // The cooldown gets the same value as the button's visibility, so the two cannot disagree.
    if (Game()->isHaveAdsCooldown) {
        if (ButtonAdsCooldown* c = adsBuyShip.get()) c->Activate(buyAds);
        if (ButtonAdsCooldown* c = adsMergeShip.get()) c->Activate(mergeAds);
    }
    SetShown(btnMaxSlotShip, isFull);
}

// Eight ships in twelve slots read "8/12".
void ScreenInGame::UpdateSlotFleetText() {
    auto battle = BattleData();
    SetText(txtSizeFleet, std::to_string(battle->dictSaveMergeShip.size()) + "/" + std::to_string(battle->numSlotMergeShips));
}

void ScreenInGame::UpdatePowerUI() {
    PlayerBattleController* player = PlayerBattle();
    if (!player) return;
    // Copied before `GetPowerLevel` runs, so the change is measured from the old value even if
    // that call updates `power`.
    const BigInteger before = player->power;
    const BigInteger now = player->GetPowerLevel();
    const BigInteger change = now - before;
    // A stored power of 0 gives nothing to compare with, so the label is filled without a pop.
    // Going from 1000 to 1250 pops with a change of 250.
    if (before > 0 && change != 0)
        if (PowerChange* pop = powerChange.get()) pop->Show(now, change);
    SetText(txtPower, NumberHelper::ToStringValue(now));
}

void ScreenInGame::UpdateReinforcement() {
    // Under any other tutorial version the panel is left as it was, neither shown nor hidden.
    if (Game()->tutorialVer != REINFORCEMENT_TUTORIAL) return;
    SetShown(reinforcementUI, PlayerData()->questId >= REINFORCEMENT_QUEST);
}

void ScreenInGame::UpdateRewardShip(bool isActive) {
    // A ship with no unlock record keeps the button hidden, as does one whose amount has reached
    // REWARD_SHIP_PROGRESS.
    auto unlock = BattleData()->GetShipUnlockCondition(REWARD_SHIP_ID);
    const bool pending = unlock && unlock->amount < REWARD_SHIP_PROGRESS;
    SetShown(btnRewardShip, isActive && IsAboveSideLevel() && pending);
}

void ScreenInGame::UpdateDailySpin(bool isActive) {
    SetShown(btnDailySpin, isActive && Game()->isHaveDailySpin && IsAboveSideLevel());
    // The badges are refreshed even while the button is hidden, so they are right when it comes
    // back.
    UpdateNotiSpin();
}

void ScreenInGame::UpdateNotiSpin() {
    auto spins = DailySpinSaveData();
    // At most one badge shows and the free one comes first: 1 free and 3 reward spins light only
    // the free badge, 0 and 3 only the other.
    const bool free = spins->spinTimeFree > 0;
    SetShown(notiFreeSpin, free);
    SetShown(notiAdsSpin, spins->spinTimeReward > 0 && !free);
}

void ScreenInGame::UpdateDailyQuest(bool isActive) {
    SetShown(btnDailyQuest, isActive && Game()->isHaveDailyQuest && IsAboveSideLevel());
    UpdateNotiDailyQuest();
}

void ScreenInGame::UpdateNotiDailyQuest() {
    const auto config = Config();
    // If any link on the way to the quest table is missing, the pointer is null and both badges go
    // dark.
    const DailyQuestConfig* table = config && config->dataConfig ? config->dataConfig->dailyQuestConfig.get() : nullptr;
    // Unlike the spin badges, these two may be lit together: a claimable SRA entry lights the ads
    // badge, and one of any other type lights the free badge.
    bool free = false;
    bool ads = false;
    if (table)
        for (const auto& entry : Pool::Get<DailyQuestSaveData>()->listQuestComplete) {
            // Only a finished entry that has not been claimed can light a badge.
            if (!entry || !entry->isCompleted() || entry->isClaimed) continue;
            // An entry whose row left the table is never shown, so it lights nothing.
            const Drovik::DailyQuestData* row = table->GetDailyQuestData(entry->id);
            if (!row) continue;
            (row->type == QuestRewardType::SRA ? ads : free) = true;
        }
    SetShown(notiQuest, free);
    SetShown(notiQuestAds, ads);
}

// Keeps the pointer, not a copy, so the quest data must stay alive while it is in use here. Null
// hides the line.
void ScreenInGame::SetupQuest(const QuestData* data) {
    questShown = data;
    // Set to zero for each new quest, so its progress has to be sent after this call.
    questProgressShown = 0;
    SetShown(questLine, data != nullptr);
}

void ScreenInGame::UpdateProgressQuest(int32_t progress) { questProgressShown = progress; }

void ScreenInGame::UpdateCaptainPack(bool isActive) {
    // Once the pack is bought the button stays hidden at any level.
    SetShown(btnCaptainPack, isActive && !PlayerData()->isBoughtCaptainPack && IsAboveSideLevel());
}

// ------------------------------------------------------------ waves, boss and expeditions

void ScreenInGame::SetWave(int32_t wave, int32_t level, int32_t stage) {
    // An earlier call's routine may still be waiting for the end of the frame; stopping it keeps
    // it from drawing an old wave over this one.
    engine::StopRoutine(m_waveRoutine);
    m_waveRoutine = engine::StartRoutine(this, WaveRoutine(wave, level, stage));
}

// The arguments are taken by value because the routine resumes after the call that started it has
// returned.
engine::Routine ScreenInGame::WaveRoutine(int32_t wave, int32_t level, int32_t stage) {
    co_await engine::WaitEndOfFrame{};
    const Drovik::WaveController* waves = WaveController();
    // Tested after the wait, so an expedition that began in the same frame also leaves the wave
    // display alone.
    if (waves && waves->isExpedition) co_return;
    SetText(txtWave, StageText(level, stage));
    SetText(txtWave2, StageText(level, stage));
    engine::TweenManager& tweens = world().tweens();
    engine::RectTransform* arrow = arrowWaveTrans.get();
    // The middle of a wave's segment where the arrow moves: the segments sit in a row of their
    // own, and each fill covers its segment.
    auto imageX = [this, arrow](size_t index) {
        // The index is not checked here: both callers below first make sure that it lies inside
        // the list.
        const engine::Image* image = listWaveImage[index].get();
        const engine::Node* segment = image ? image->node()->parent() : nullptr;
        const engine::Node* track = arrow ? arrow->node()->parent() : nullptr;
        if (!segment || !track) return 0.0f;
        // The arrow moves in the track's own space, so the segment's world position is converted
        // into it.
        return track->transform().InverseTransformPoint(segment->transform().position()).x;
    };
    // The first wave resets the track at once, without tweens: every segment is emptied and the
    // arrow jumps to the first.
    if (wave <= 1) {
        for (const auto& image : listWaveImage)
            if (engine::Image* i = image.get()) i->SetFillAmount(0);
        if (arrow && !listWaveImage.empty()) arrow->SetAnchoredPosition({imageX(0), arrow->anchoredPosition().y});
    } else {
        // Waves count from 1, and reaching one fills the segment before it. Wave 3 gives 3 - 2 =
        // 1, so the second segment fills and the arrow slides to index 2. The branch above keeps
        // wave 1 from giving a negative index.
        const auto filled = static_cast<size_t>(wave - 2);
        if (filled < listWaveImage.size())
            if (engine::Image* i = listWaveImage[filled].get()) tweens.FillAmount(i, 1, WAVE_FILL_SECONDS);
        // When the last segment fills there is none after it, so the arrow stays where it is.
        if (arrow && filled + 1 < listWaveImage.size()) tweens.AnchorPosX(arrow, imageX(filled + 1), WAVE_ARROW_SECONDS);
    }
    const bool isLoseBoss = BattleData()->isLoseBossFight;
    // A lost boss fight keeps the wave display even on the boss wave, with `bossWave` shown in
    // place of `normalWave`.
    if (wave != BOSS_WAVE || isLoseBoss) {
        SetShown(bossHp, false);
        SetShown(waveObj, !Game()->isGameOver);
        SetShown(normalWave, !isLoseBoss);
        SetShown(bossWave, isLoseBoss);
        // The invitation belongs to the first level's lost boss; anywhere else, once the boss
        // is beaten, it goes.
        if (BossSuggest* hint = bossSuggest.get()) hint->SetActiveSuggest(level == 1 && isLoseBoss);
    } else {
        if (BossHp* bar = bossHp.get()) {
            bar->Reset();
            bar->EffectBossHp(BOSS_BAR_DELAY);
        }
        SetShown(waveObj, false);
    }
}

void ScreenInGame::SetBossFightUI(float time) {
    // Runs at once with the caller's time, where `WaveRoutine` waits for the end of the frame and
    // uses BOSS_BAR_DELAY.
    if (BossHp* bar = bossHp.get()) {
        bar->Reset();
        bar->EffectBossHp(time);
    }
    SetShown(waveObj, false);
}

// True shows the ordinary battle controls and false hides them.
void ScreenInGame::SetUiExpedition(bool isActive) {
    SetShown(btnUpSizeFleet, isActive);
    SetShown(reinforcementUI, isActive);
    SetShown(UpgradeHolderObj, isActive);
    if (UIGroup* ui = UI()) SetShown(ui->menuHolder, isActive);
    // From here on `isActive` is only a permission: each call still applies its own level,
    // purchase, progress or feature checks, so true can leave a button hidden, while false hides
    // it for certain.
    UpdateRewardShip(isActive);
    UpdateCaptainPack(isActive);
    UpdateDailyQuest(isActive);
    UpdateDailySpin(isActive);
}

}  // namespace Drovik
