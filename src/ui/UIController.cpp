/*
 * Turns game events into interface updates. OnEventRaise first offers an event to SpawnIcons,
 * which claims the gold, gem, crystal and custom reward ones; the rest go through a chain of name
 * comparisons that refreshes, shows or hides the screens concerned, with the longer cases in their
 * own methods. Those methods use the UI group without a check, because OnEventRaise has already
 * returned when there is none. BehaviourStart raises events itself to fill the HUD, which works
 * only if this handler is listening by then.
 */
#include "ui/UIController.h"

#include <string>

#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventName.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Screen.h"
#include "modes/Game.h"
#include "modes/GameModeManager.h"
#include "modes/LoseType.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "ui/EffectGold.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenLevelLose.h"
#include "ui/ScreenLevelWin.h"
#include "ui/ScreenPanelAccessories.h"
#include "ui/ScreenPanelAircraft.h"
#include "ui/ScreenPanelShipInfo.h"
#include "ui/ScreenPanelShopCurrency.h"
#include "ui/ScreenPanelShopSpecial.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenPanelTower.h"
#include "ui/ScreenPanelWarship.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupSalvage.h"
#include "ui/popups/PopupAccessories.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupGearInfo.h"
#include "ui/popups/PopupLevelSelect.h"
#include "ui/popups/PopupLevelUpTut.h"
#include "ui/popups/PopupProvision.h"
#include "ui/popups/PopupReinforcement.h"

namespace Drovik {

namespace {

/// Calls `action` on the screen when there is one.
template <class T, class F>
void With(T* screen, F&& action) {
    if (screen) action(*screen);
}

}  // namespace

void UIController::LocateController() { Controllers::Add<UIController>(this); }

bool UIController::IsActive() const { return node() && node()->activeSelf(); }

void UIController::BehaviourStart() {
    // This controller's own handlers fill the HUD; the level flow ignores the price event
    // without its first slot.
    EventController::RaiseEvent(EventName::UPGRADE_CHANGE);
    EventController::RaiseEvent(EventName::EXP_ADD);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_SLOT_FLEET);
    UIGroup* ui = UI();
    // The events above are raised even without a UI group; only the steps from here on need one.
    if (!ui) return;
    ui->ResetButtonMenu(nullptr);
    if (BattleData()->isLoseBossFight)
        With(ui->ScreenInGame(), [](ScreenInGame& hud) {
            if (BossSuggest* hint = hud.bossSuggest.get()) hint->ResetSuggest();
        });
    const auto player = PlayerData();
    // The popup opens at start only if all four conditions hold, so never in session 1. IsNewDate
    // comes last and is called only when the other three have passed.
    if (!Game()->isHaveSuggestIAP && !player->isBoughtCaptainPack && player->session > 1 && TimeData()->IsNewDate())
        With(ui->PopupCaptainPack(), [](PopupCaptainPack& popup) { popup.Show(); });
}

void UIController::OnEventRaise(std::string_view gameEvent, EventParam param) {
    UIGroup* ui = UI();
    if (!ui || gameEvent.empty()) return;
    if (SpawnIcons(gameEvent, param)) return;
    ScreenInGame* hud = ui->ScreenInGame();
    // Unlike a price change, handled next, this leaves the upgrade buttons as they are.
    if (gameEvent == EventName::GAMEPLAY_UP_STATS) {
        With(hud, [](ScreenInGame& h) {
            h.UpdateTextUpgrade();
            h.UpdatePowerUI();
        });
    } else if (gameEvent == EventName::UPGRADE_CHANGE) {
        // The gold was spent before the price moved: the buttons follow the new price too, so
        // a lit button always buys.
        With(hud, [](ScreenInGame& h) {
            h.UpdateTextUpgrade();
            h.UpdateButtonStat();
            h.UpdatePowerUI();
        });
    } else if (gameEvent == EventName::CURRENCY_CHANGE) {
        UpdateCurrency();
    } else if (gameEvent == EventName::GAMEPLAY_NEW_GAME) {
        NewGame();
    } else if (gameEvent == EventName::GAMEPLAY_NEW_WAVE) {
        ui->UpdateLockMenu();
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_WIN) {
        With(ui->ScreenLevelWin(), [hud](ScreenLevelWin& win) {
            // The player's level has moved on already; the HUD still names the level played.
            if (hud) win.SetLevel(hud->Level());
            win.Show();
        });
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_LOSE) {
        // Only the lose type is handed over here; there is no Show call as there is for the win
        // screen.
        With(ui->ScreenLevelLose(), [&param](ScreenLevelLose& lose) { lose.SetData(param.p0.Get<LoseType>(LoseType::None)); });
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_UP) {
        LevelUp();
    } else if (gameEvent == EventName::GAMEPLAY_LEVEL_UP_STATS) {
        // Closes the popup that LevelUp opened on GAMEPLAY_LEVEL_UP.
        With(ui->PopupLevelSelect(), [](PopupLevelSelect& popup) { popup.Hide(); });
    } else if (gameEvent == EventName::EXP_ADD) {
        ui->UpdateShipLevel();
    } else if (gameEvent == EventName::GAMEPLAY_UPDATE_SLOT_FLEET) {
        With(hud, [](ScreenInGame& h) { h.UpdateSlotFleetText(); });
    } else if (gameEvent == EventName::QUEST_COMPLETE) {
        With(hud, [](ScreenInGame& h) { h.UpdateReinforcement(); });
    } else if (gameEvent == EventName::UPDATE_NOTI) {
        UpdateNoti();
    } else if (gameEvent == EventName::EQUIP_GEAR) {
        With(ui->PopupGearInfo(), [](PopupGearInfo& popup) { popup.UpdateUI(); });
        With(ui->ScreenPanelShipInfo(), [](ScreenPanelShipInfo& panel) { panel.UpdateUI(); });
    } else if (gameEvent == EventName::EQUIP_AIRCRAFT || gameEvent == EventName::UNEQUIP_AIRCRAFT) {
        With(ui->ScreenPanelAircraft(), [](ScreenPanelAircraft& panel) { panel.UpdateSlotUI(); });
    } else if (gameEvent == EventName::GAMEPLAY_SHOW_REWARD_ADS) {
        With(ui->PopupReinforcement(), [](PopupReinforcement& popup) { popup.UpdateUIVip(); });
    } else if (gameEvent == EventName::EVENTRNS_NEW_GAME) {
        With(UISalvage(), [](UIGroupSalvage& salvage) { salvage.UpdateUI(); });
    }
}

void UIController::UpdateCurrency() {
    UIGroup* ui = UI();
    ui->UpdateCurrency();
    // What the player can afford moves with the balance, so the upgrade buttons are redrawn here
    // as well as on a price change.
    With(ui->ScreenInGame(), [](ScreenInGame& hud) { hud.UpdateButtonStat(); });
    With(ui->PopupProvision(), [](PopupProvision& popup) { popup.UpdateCurrency(); });
    With(ui->ScreenPanelTower(), [](ScreenPanelTower& panel) { panel.UpdateCurrency(); });
    With(ui->ScreenPanelAccessories(), [](ScreenPanelAccessories& panel) { panel.UpdateUI(); });
    With(ui->PopupAccessories(), [](PopupAccessories& popup) { popup.UpdateUI(); });
    With(ui->ScreenPanelTower(), [](ScreenPanelTower& panel) { panel.UpdateUI(); });
    With(ui->ScreenPanelShopSpecial(), [](ScreenPanelShopSpecial& panel) { panel.UpdateCurrency(); });
    With(ui->ScreenPanelSummon(), [](ScreenPanelSummon& panel) { panel.UpdateCurrency(); });
    // The shop holds its panels as plain ScreenUI references. The cast picks out the currency
    // panels and gives null for other kinds and for empty references, so both are passed over.
    With(ui->ScreenShop(), [](ScreenShop& shop) {
        for (const auto& panel : shop.listScreenPanel)
            if (auto* currency = dynamic_cast<ScreenPanelShopCurrency*>(panel.get())) currency->UpdateCurrency();
    });
    // The salvage balances are refreshed only while that mode is the current one; without a mode
    // manager the step is skipped.
    const GameModeManager* modes = GameMode();
    if (modes && modes->gameMode == GamePlayMode::Salvage)
        With(UISalvage(), [](UIGroupSalvage& salvage) { salvage.UpdateCurrency(); });
}

void UIController::NewGame() {
    UIGroup* ui = UI();
    // The level screens close by their objects only: hiding the lose screen by its own step
    // would ask for another new game.
    for (ScreenUI* screen : {static_cast<ScreenUI*>(ui->ScreenLevelWin()), static_cast<ScreenUI*>(ui->ScreenLevelLose())})
        if (screen && screen->IsShow()) screen->SetActive(false);
    ScreenInGame* hud = ui->ScreenInGame();
    if (hud) hud->Show();
    // This is the group's own refresh, not the wider UpdateCurrency above, so the popups and shop
    // panels that method visits one by one are not addressed from here.
    ui->UpdateCurrency();
    // Taken from the player's level as the game starts. The win handler later reads it back from
    // the HUD, when the player's own level is already one further on.
    if (hud) hud->SetLevel(PlayerData()->level);
    ui->UpdateMenu();
    With(hud, [](ScreenInGame& h) {
        h.UpdateRewardShip(true);
        h.UpdateDailySpin(true);
        h.UpdateDailyQuest(true);
        h.UpdateCaptainPack(true);
    });
}

void UIController::LevelUp() {
    UIGroup* ui = UI();
    With(ui->PopupLevelSelect(), [](PopupLevelSelect& popup) { popup.Show(); });
    auto battle = BattleData();
    // The selection popup opens on each level up, the tutorial after it only while this flag is
    // set.
    if (!battle->isLevelUpFirstTime) return;
    With(ui->PopupLevelUpTut(), [](PopupLevelUpTut& popup) { popup.Show(); });
    // Cleared even when there is no tutorial popup to show, so the first level up uses up the flag
    // either way.
    battle->isLevelUpFirstTime = false;
}

// The screens below are updated whether or not they are shown; With leaves out only those that
// don't exist.
void UIController::UpdateNoti() {
    UIGroup* ui = UI();
    With(ui->ScreenPanelShipInfo(), [](ScreenPanelShipInfo& panel) { panel.UpdateNoti(); });
    With(ui->PopupGearInfo(), [](PopupGearInfo& popup) { popup.UpdateNoti(); });
    With(ui->ScreenPanelAircraft(), [](ScreenPanelAircraft& panel) { panel.UpdateNoti(); });
    With(ui->ScreenPanelWarship(), [](ScreenPanelWarship& panel) { panel.UpdateNoti(); });
}

bool UIController::SpawnIcons(std::string_view gameEvent, const EventParam& param) {
    UIGroup* ui = UI();
    EffectGold* spawner = nullptr;
    // Custom rewards share the gold spawner; the call further down passes it their extra string
    // and second node.
    if (gameEvent == EventName::GOLD_COLLECT || gameEvent == EventName::GOLD_DROP ||
        gameEvent == EventName::CUSTOM_REWARD_COLLECT)
        spawner = ui->effectGold.get();
    else if (gameEvent == EventName::GEM_COLLECT || gameEvent == EventName::GEM_DROP)
        spawner = ui->effectGem.get();
    else if (gameEvent == EventName::CRYSTAL_COLLECT)
        spawner = ui->effectCrystal.get();
    else
        return false;
    // The result tells whether the event belongs to this method, not whether icons appeared. It is
    // true without a spawner too, so the caller doesn't carry on into its chain of comparisons.
    if (!spawner) return true;
    // The parameter layout depends on the event, so whoever raises one must keep to its order.
    // GOLD_DROP has its position in p0 and a node in p1, while GOLD_COLLECT has an integer in p0
    // and finds the same two in p1 and p2. The custom reward starts like a collect and adds a
    // string in p3 and another node in p4.
    if (gameEvent == EventName::GOLD_DROP || gameEvent == EventName::GEM_DROP) {
        spawner->SpawnEffect(param.p0.GetVector3(), param.p1.GetNode());
    } else if (gameEvent == EventName::CUSTOM_REWARD_COLLECT) {
        spawner->SpawnEffect(param.p0.GetInt(), param.p1.GetVector3(), param.p2.GetNode(), param.p3.GetString(),
                             param.p4.GetNode());
    } else {
        spawner->SpawnEffect(param.p0.GetInt(), param.p1.GetVector3(), param.p2.GetNode());
    }
    return true;
}

void UIController::DebugSafeArea() const {
    const engine::Rect area = engine::Screen::Current().safeArea;
    // The text gives the area's origin first and then its size, in the form "x, y, width x
    // height".
    engine::Log::Error("UIController: safe area " + std::to_string(area.x) + ", " + std::to_string(area.y) + ", " +
                       std::to_string(area.width) + " x " + std::to_string(area.height));
}

}  // namespace Drovik
