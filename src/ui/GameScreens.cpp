/*
 * Forwards requests from the game to the screen, popup or counter that shows them. Most calls look
 * up the UI root in the pool at the moment of use and walk from there to the target, testing each
 * step, so a request whose screen is absent does nothing or returns null or false. No screen
 * pointer is kept between calls. The salvage requests go to that mode's own group, and a few
 * others take their screen straight from the pool.
 */
#include "ui/GameScreens.h"

#include "core/Pool.h"
#include "engine/Text.h"
#include "features/quests/QuestData.h"
#include "features/research/ResearchNodeData.h"
#include "features/shop/ItemSummonData.h"
#include "state/PlayerSecret.h"
#include "ui/BossHp.h"
#include "ui/EnergyBar.h"
#include "ui/ScreenInGame.h"
#include "ui/ScreenPanelShopCurrency.h"
#include "ui/ScreenPanelShopSpecial.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/ScreenPanelWarship.h"
#include "ui/ScreenShop.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupSalvage.h"
#include "ui/popups/PopupCaptainPack.h"
#include "ui/popups/PopupClaimBuildShip.h"
#include "ui/popups/PopupCrate.h"
#include "ui/popups/PopupDailyQuest.h"
#include "ui/popups/PopupExpedition.h"
#include "ui/popups/PopupFirstPurchase.h"
#include "ui/popups/PopupResearchComplete.h"
#include "ui/popups/PopupSalvageClear.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupSummon.h"
#include "ui/popups/PopupSummonAmmunition.h"
#include "ui/popups/PopupSummonInfo.h"
#include "ui/popups/PopupVillainPack.h"

namespace Drovik {

namespace {

// Turns an unset text into a null node, so the counter lookups can pass their refs on untested.
engine::Node* NodeOf(engine::Text* text) { return text ? text->node() : nullptr; }

// Reaches the HUD through the UI root, so it finds nothing without that root. HudEnergyBar and
// SetBossHp ask the pool for the screen itself.
Drovik::ScreenInGame* Hud() {
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui ? ui->ScreenInGame() : nullptr;
}

EnergyBar* HudEnergyBar() {
    ScreenInGame* hud = Pool::Get<ScreenInGame>();
    return hud ? hud->energyBar.get() : nullptr;
}

}  // namespace

bool GameScreens::IsAmbientScreenOpen() const {
    // In the salvage mode the battle UI is switched off, so none of its screens counts.
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui && ui->IsAmbientScreenOpen();
}

engine::Node* GameScreens::UiRoot() {
    UIGroup* ui = Pool::Get<UIGroup>();
    return ui ? ui->node() : nullptr;
}

// False means that no UI was found and nothing was passed on; true says only that the UI got the
// call.
bool GameScreens::RewardCollect(RewardType type, const BigInteger& amount, engine::Vector3 pos, engine::Node* transTo) {
    UIGroup* ui = Pool::Get<UIGroup>();
    if (!ui) return false;
    ui->RewardCollect(type, amount, pos, {}, nullptr, transTo);
    return true;
}

void GameScreens::SetBossHp(const BigInteger& value, const BigInteger& maxValue) {
    Drovik::ScreenInGame* screen = Pool::Get<Drovik::ScreenInGame>();
    if (!screen) return;
    // The ratio is taken on the big numbers and only the result is narrowed to float: 250 of 1000
    // gives 0.25.
    if (BossHp* bar = screen->bossHp.get()) bar->value = static_cast<float>(BigInteger::Ratio(value, maxValue));
}

void GameScreens::RefreshDailyDots() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::ScreenInGame* hud = ui->ScreenInGame()) {
            hud->UpdateNotiSpin();
            // The day's quests were just emptied: their dots must not wait for the next count.
            hud->UpdateNotiDailyQuest();
        }
}

void GameScreens::SiegeHit() {
    UIGroup* ui = Pool::Get<UIGroup>();
    // The popup is refreshed and its effect played without a test here of whether it is open.
    if (Drovik::PopupExpedition* popup = ui ? ui->PopupExpedition() : nullptr) {
        popup->UpdateUI();
        popup->PlaySiegeEffect();
    }
}

void GameScreens::SetupQuest(const QuestData* quest) {
    // The bare pointer is passed on and not kept here; without a HUD the quest is dropped.
    if (Drovik::ScreenInGame* hud = Hud()) hud->SetupQuest(quest);
}

void GameScreens::UpdateProgressQuest(int32_t progress) {
    if (Drovik::ScreenInGame* hud = Hud()) hud->UpdateProgressQuest(progress);
}

void GameScreens::UpdateReinforcement() {
    if (Drovik::ScreenInGame* hud = Hud()) hud->UpdateReinforcement();
}

void GameScreens::UpdateLockMenu() {
    if (UIGroup* ui = Pool::Get<UIGroup>()) ui->UpdateLockMenu();
}

void GameScreens::RefreshDailyQuests() {
    if (UIGroup* ui = Pool::Get<UIGroup>()) {
        // The popup and the HUD are tested separately, so a missing popup does not hold back the
        // HUD's dots.
        if (PopupDailyQuest* popup = ui->PopupDailyQuest()) popup->UpdateUI();
        if (Drovik::ScreenInGame* hud = ui->ScreenInGame()) hud->UpdateNotiDailyQuest();
    }
}

// False tells the caller that no popup was there to take the crate. The tapped node is passed
// through untested, null included.
bool GameScreens::OpenCrate(RewardType type, engine::Node* tapped) {
    UIGroup* ui = Pool::Get<UIGroup>();
    Drovik::PopupCrate* popup = ui ? ui->PopupCrate() : nullptr;
    if (!popup) return false;
    popup->SetData(type, tapped);
    return true;
}

void GameScreens::ShowResearchComplete(const ResearchNodeData& node) {
    UIGroup* ui = Pool::Get<UIGroup>();
    // SetData is the only call made, unlike the pack offers, which call Show.
    if (Drovik::PopupResearchComplete* popup = ui ? ui->PopupResearchComplete() : nullptr) popup->SetData(node);
}

void GameScreens::ShowSalvageClear() {
    const UIGroupSalvage* hud = Pool::Get<UIGroupSalvage>();
    // The popup belongs to the salvage group, so the battle UI is not asked; without that group in
    // the pool nothing happens.
    if (hud && hud->popupSalvageClear) hud->popupSalvageClear->Show();
}

void GameScreens::UpdateSalvageButtons() {
    if (UIGroupSalvage* hud = Pool::Get<UIGroupSalvage>()) hud->UpdateButton();
}

void GameScreens::ShowSummonInfo(SummonType type) {
    UIGroup* ui = Pool::Get<UIGroup>();
    if (Drovik::PopupSummonInfo* popup = ui ? ui->PopupSummonInfo() : nullptr) popup->SetData(type);
}

void GameScreens::ShowSummonResult(std::vector<ItemSummonData> items, SummonType type) {
    UIGroup* ui = Pool::Get<UIGroup>();
    // The items are moved only when a popup exists; otherwise they are discarded as the call
    // returns.
    if (Drovik::PopupSummon* popup = ui ? ui->PopupSummon() : nullptr) popup->SetData(std::move(items), type);
}

// The panel is found through the shop screen, so both must exist. Only the panel's Show is called;
// nothing here opens the shop around it.
void GameScreens::ShowSummonPanel() {
    UIGroup* ui = Pool::Get<UIGroup>();
    if (Drovik::ScreenShop* screen = ui ? ui->ScreenShop() : nullptr)
        if (Drovik::ScreenPanelSummon* panel = screen->ScreenPanelSummon()) panel->Show();
}

// Asks for the popup without testing whether it is already up or the pack already bought;
// OfferFirstPurchase tests both for its own offer.
void GameScreens::ShowCaptainPack() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (auto* popup = ui->PopupCaptainPack()) popup->Show();
}

void GameScreens::ShowVillainPack() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (auto* popup = ui->PopupVillainPack()) popup->Show();
}

void GameScreens::ShowSuggestPack() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (auto* popup = ui->PopupSuggestPack1()) popup->Show();
}

// Sets the flag directly and counts nothing: after two shows, a single hide takes the loading
// object away.
void GameScreens::ShowLoading(bool isShow) {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (engine::Node* loading = ui->loadingObj.get()) loading->SetActive(isShow);
}

// Null when the panel or the chosen text is absent, so callers need to handle a missing counter.
engine::Node* GameScreens::ShopSpecialCounter(bool isGem) {
    UIGroup* ui = Pool::Get<UIGroup>();
    Drovik::ScreenPanelShopSpecial* panel = ui ? ui->ScreenPanelShopSpecial() : nullptr;
    if (!panel) return nullptr;
    return NodeOf(isGem ? panel->txtGem.get() : panel->txtGold.get());
}

engine::Node* GameScreens::ShopCurrencyGemCounter() {
    // Asks the pool for the panel itself, so this lookup does not depend on the UI root.
    Drovik::ScreenPanelShopCurrency* panel = Pool::Get<Drovik::ScreenPanelShopCurrency>();
    return panel ? NodeOf(panel->txtGem.get()) : nullptr;
}

void GameScreens::RefreshShopSpecial() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::ScreenPanelShopSpecial* panel = ui->ScreenPanelShopSpecial()) panel->UpdateUI();
}

void GameScreens::RefreshWarships() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::ScreenPanelWarship* panel = ui->ScreenPanelWarship()) panel->UpdateUI(true);
}

void GameScreens::RefreshSummonPanel() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::ScreenShop* shop = ui->ScreenShop())
            if (Drovik::ScreenPanelSummon* panel = shop->ScreenPanelSummon()) panel->UpdateUI();
}

// The ship number is handed on without a range test here.
void GameScreens::ShowClaimShip(int32_t ship) {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::PopupClaimBuildShip* popup = ui->PopupClaimBuildShip()) popup->SetData(ship);
}

// The bought flag is read last, only for a popup that exists and is not showing. PlayerSecret has
// to be in the pool by then, as its flag is read directly.
void GameScreens::OfferFirstPurchase() {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::PopupFirstPurchase* popup = ui->PopupFirstPurchase();
            popup && !popup->IsShow() && !Pool::Get<PlayerSecret>()->isBoughtFirstPurchase)
            popup->Show();
}

// The HUD and the popup are handled apart, so either may be absent without stopping the other.
void GameScreens::CaptainPackBought() {
    if (UIGroup* ui = Pool::Get<UIGroup>()) {
        if (Drovik::ScreenInGame* hud = ui->ScreenInGame()) hud->UpdateCaptainPack(true);
        if (Drovik::PopupCaptainPack* popup = ui->PopupCaptainPack()) popup->Hide();
    }
}

void GameScreens::HideVillainPack() {
    // Hide is called only on a popup that is showing, whereas CaptainPackBought calls it
    // regardless.
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::PopupVillainPack* popup = ui->PopupVillainPack(); popup && popup->IsShow()) popup->Hide();
}

void GameScreens::ShowSummonedAmmunition(std::vector<std::shared_ptr<AmmunitionItem>> items) {
    if (UIGroup* ui = Pool::Get<UIGroup>())
        if (Drovik::PopupSummonAmmunition* popup = ui->PopupSummonAmmunition()) popup->SetData(std::move(items));
}

// The bar is reached through the screen's ref, which matters because UpdateUI switches off the
// bar's own node and has to run on the hidden bar to show it again.
void GameScreens::UpdateEnergyBar() {
    if (EnergyBar* bar = HudEnergyBar()) bar->UpdateUI();
}

void GameScreens::TapEnergyBar() {
    if (EnergyBar* bar = HudEnergyBar()) bar->Tap();
}

// Carries no amount: the bar reads the power value from the tap controller every frame, and this
// call only restarts the easing toward it.
void GameScreens::DecreaseEnergyBar() {
    if (EnergyBar* bar = HudEnergyBar()) bar->Decrease();
}

}  // namespace Drovik
