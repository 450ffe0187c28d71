/*
 * Runs the screen shown after a lost battle, with one attack offer, one ship offer and a countdown
 * that closes it. `SetData` writes the reason and calls `Show`, which numbers the showing,
 * restarts the countdown and draws the pair of offers. Presses travel from the listeners set in
 * `Awake` to `AtkUp` and `ShipUp`, directly or through `OfferByAd`, and those two change the saved
 * battle and announce it by events. Closing by button, by advertisement or by timeout ends in
 * `HideShowing`.
 */
#include "ui/ScreenLevelLose.h"

#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/NumberHelper.h"
#include "core/RandomPro.h"
#include "engine/Button.h"
#include "engine/GridLayout.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "features/quests/MissionType.h"
#include "modes/Game.h"
#include "modes/GamePlayGroup.h"
#include "state/BattleSaveData.h"
#include "state/DateTimeSaveData.h"
#include "state/PlayerSecret.h"
#include "state/StatType.h"
#include "ui/ScreenPanelSummon.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/popups/PopupSuggestPack1.h"
#include "ui/popups/PopupUpgradeFleetSize.h"

namespace Drovik {

namespace {

// The attack price as a `BigInteger`, for comparing with the gold and taking from it. It is read
// from the battle data at each call, so two calls around an upgrade need not agree.
BigInteger AtkCost() { return NumberHelper::ToBigInt(_BaseBehaviour::BattleData()->shipUpgradeAtkCost); }

/// An index below `count`, or 0 without a draw when there is no choice to make.
int32_t DrawBelow(RandomPro& random, int32_t count) { return count < 2 ? 0 : random.Range(0, count); }

/// The advertisement mark at the top left corner of a paid offer, hidden.
engine::Node* AdMark(UiKit& kit, engine::Node& offer) {
    engine::Node* mark = KitLayout::Box(offer, "ads", Align::TopLeft, UiStyle::ICON);
    kit.Picture(*mark, {}, UiStyle::ADVERTISEMENT)->raycastTarget = false;
    kit.Label(*mark, "txtAds", {0, 0}, UiStyle::ICON, "AD", UiStyle::FONT_BODY);
    mark->SetActive(false);
    return mark;
}

/// An offer granted for a rewarded advertisement.
engine::Button* AdOffer(UiKit& kit, engine::Node& slot, const std::string& name, const std::string& label) {
    KitButton* offer = kit.Button(slot, name, {0, 0}, UiStyle::OFFER, label, {}, "Free");
    offer->SetAdvertisement(true, "Free");
    return offer->button.get();
}

/// A line of text across the panel, hung `top` reference pixels below its top edge.
engine::Text* Line(UiKit& kit, engine::Node& panel, const char* name, float top, float height, int font) {
    engine::Text* text = kit.Label(panel, name, {0, 0}, {UiStyle::LOSE_LINE_WIDTH, height}, {}, font);
    KitLayout::Anchor(*text->node(), Align::Top, {0, top});
    return text;
}

}  // namespace

// Builds the tree and fills the fields that `Awake`, `Show` and `GetBtnUpgrade` work on. The
// screen is left inactive until it is shown.
engine::Ref<ScreenLevelLose> ScreenLevelLose::Build(UiKit& kit, engine::Node& parent) {
    using namespace UiStyle;
    engine::Node* node = UiKit::Fill(parent, "ScreenLevelLose");
    kit.Picture(*UiKit::Fill(*node, "Dim"), {}, BACKDROP)->raycastTarget = false;
    engine::Node* panel = KitLayout::Box(*node, "Panel", Align::Center, LOSE_PANEL_SIZE);
    kit.Picture(*panel, {}, LOSE_PANEL)->raycastTarget = false;
    auto* lose = node->AddComponent<ScreenLevelLose>();
    lose->maxTime = AUTO_CLOSE;

    lose->txtLose = Line(kit, *panel, "txtLose", PADDING, POPUP_TITLE_HEIGHT, FONT_TITLE);
    lose->txtLose->color = LOSE_TEXT;
    lose->txtTime = Line(kit, *panel, "txtTime", LOSE_TIME_TOP, COUNTER.y, FONT_BODY);

    // One attack offer on the left and one ship offer on the right; each pair shares its slot.
    const auto offers =
        KitLayout::Slots(*KitLayout::Row(*panel, "Offers", OFFER, PADDING, Align::Top, {0, LOSE_OFFERS_TOP}), "offer", 2);
    KitButton* atk = kit.Button(*offers[0], "btnGet1Atk", {0, 0}, OFFER, "+1 Attack", SPRITE_ICON_GOLD, "0");
    lose->btnGet1Atk = atk->button;
    lose->txtUpAtkCost = atk->price;
    // Stays hidden until `GetBtnUpgrade` finds the gold short of the price; the same button then
    // leads to an advertisement.
    lose->adsAtk = AdMark(kit, *atk->node());
    lose->btnGet5Atk = AdOffer(kit, *offers[0], "btnGet5Atk", "+5 Attack");
    KitButton* ship = kit.Button(*offers[1], "btnGet1Ship", {0, 0}, OFFER, "+1 Ship", SPRITE_ICON_GOLD, "0");
    lose->btnGet1Ship = ship->button;
    lose->txtUpShipCost = ship->price;
    lose->adsShip = AdMark(kit, *ship->node());
    lose->btnGet2Ship = AdOffer(kit, *offers[1], "btnGet2Ship", "+2 Ships");
    static_assert(ADS_ATK_UPGRADES == 5 && ADS_SHIPS == 2, "the advertisement offers' labels");
    // The order matters: `GetBtnUpgrade` picks by index, with the single gold offer at 0 and the
    // larger advertisement offer at 1 in both lists.
    lose->listBtnAtk = {lose->btnGet1Atk, lose->btnGet5Atk};
    lose->listBtnShip = {lose->btnGet1Ship, lose->btnGet2Ship};

    // The shop (or its lock while the shop is closed), then retry.
    const auto buttons = KitLayout::Slots(
        *KitLayout::Column(*panel, "Buttons", BUTTON_WIDE, PADDING, Align::Top, {0, LOSE_BUTTONS_TOP}), "button", 2);
    lose->btnShop = kit.Button(*buttons[0], "btnShop", {0, 0}, BUTTON_WIDE, "Shop")->button;
    // Shares its slot with `btnShop`, and `Show` activates exactly one of the two.
    KitButton* locked = kit.Button(*buttons[0], "lockShop", {0, 0}, BUTTON_WIDE, "Shop", {}, "Locked");
    locked->SetGreyed(true);
    lose->lockShop = locked->node();
    lose->btnRetry = kit.Button(*buttons[1], "btnRetry", {0, 0}, BUTTON_WIDE, "Retry")->button;
    lose->listButtonHideOnClick.push_back(lose->btnRetry);
    node->SetActive(false);
    return engine::Ref<ScreenLevelLose>(lose);
}

// True once at most two slots are free: with 10 slots, from 8 ships on. `GetBtnUpgrade` uses it to
// decide whether the last ship offer takes part in the draw.
bool ScreenLevelLose::isHaveEnoughFleet() const {
    auto battle = BattleData();
    return static_cast<int32_t>(battle->dictSaveMergeShip.size()) >= battle->numSlotMergeShips - 2;
}

// Gold equal to the price is enough, which makes this the exact opposite of the test that shows
// the advertisement mark. The mark is set when the screen opens, while this is asked again at the
// press.
bool ScreenLevelLose::isHaveEnoughGoldAtk() const { return PlayerData()->gold >= AtkCost(); }

bool ScreenLevelLose::isHaveEnoughGoldShip() const { return PlayerData()->gold >= BattleData()->buyShipCost; }

// Connects the buttons, so their fields must be filled before this runs; a shop or offer button
// that is null simply gets no listener.
void ScreenLevelLose::Awake() {
    engine::Ref<ScreenLevelLose> self(this);
    // Each action closes the showing it was pressed in, never a later one.
    auto on = [self](void (*action)(ScreenLevelLose&)) {
        // The screen is looked up at the press and handed to `action`, a plain function pointer.
        // That is why the lambdas below capture nothing and take the screen as `s`.
        return [self, action] {
            if (ScreenLevelLose* screen = self.get()) action(*screen);
        };
    };
    SetEvent(btnRetry.get(), on([](ScreenLevelLose& s) { s.Hide(); }));
    if (engine::Button* shop = btnShop.get())
        shop->onClick.AddListener(on([](ScreenLevelLose& s) {
            if (UIGroup* ui = UI())
                if (Drovik::ScreenPanelSummon* panel = ui->ScreenPanelSummon()) panel->Show();
            s.Hide();
        }));
    if (engine::Button* atk = btnGet1Atk.get())
        atk->onClick.AddListener(on([](ScreenLevelLose& s) {
            s.AtkUp(false);
            s.Hide();
        }));
    if (engine::Button* atk = btnGet5Atk.get())
        atk->onClick.AddListener(on([](ScreenLevelLose& s) {
            s.OfferByAd(PLACEMENT_ATK, ADS_ATK_UPGRADES, &ScreenLevelLose::AtkUp, s.m_showing);
        }));
    if (engine::Button* ship = btnGet1Ship.get())
        ship->onClick.AddListener(on([](ScreenLevelLose& s) {
            auto battle = BattleData();
            // A full fleet has no slot for another ship, so the press opens the fleet size popup
            // and spends no gold. The screen closes in either case.
            if (static_cast<int32_t>(battle->dictSaveMergeShip.size()) < battle->numSlotMergeShips) {
                s.ShipUp(false);
            } else if (UIGroup* ui = UI()) {
                if (PopupUpgradeFleetSize* popup = ui->PopupUpgradeFleet()) popup->Show();
            }
            s.Hide();
        }));
    if (engine::Button* ship = btnGet2Ship.get())
        ship->onClick.AddListener(on([](ScreenLevelLose& s) {
            s.OfferByAd(PLACEMENT_SHIP, ADS_SHIPS, &ScreenLevelLose::ShipUp, s.m_showing);
        }));
    onHideDone.AddListener(on([](ScreenLevelLose& s) { s.OnHideDone(); }));
}

// Plays an advertisement and then applies `up` as free `times` times. `closing` is the showing to
// close afterwards, or `NO_SHOWING` to close none. Nothing here stops the countdown, so the
// showing may end first: if the press came in showing 3 and showing 4 is open when the reward
// arrives, the upgrades still apply, but `HideShowing(3)` leaves the screen open.
void ScreenLevelLose::OfferByAd(const char* placement, int32_t times, void (ScreenLevelLose::*up)(bool),
                                int32_t closing) {
    engine::Ref<ScreenLevelLose> self(this);
    m_ads.Show(placement, [self, times, up, closing] {
        ScreenLevelLose* lose = self.get();
        if (!lose) return;
        for (int32_t i = 0; i < times; ++i) (lose->*up)(true);
        if (closing != NO_SHOWING) lose->HideShowing(closing);
    });
}

// The reason is replaced even when the screen is already open; `Show` then returns early and keeps
// the running countdown and the drawn offers.
void ScreenLevelLose::SetData(LoseType type) {
    loseType = type;
    if (engine::Text* text = txtLose.get()) text->text = std::string(LoseText(type));
    Show();
}

void ScreenLevelLose::Show() {
    if (IsShow()) return;
    ScreenUI::Show();
    // A new number makes closings that still carry an older one ineffective.
    ++m_showing;
    isCountingTime = true;
    time = maxTime;
    GetBtnUpgrade();
    EventController::RaiseEvent(EventName::SOUND_LOSE);
    EventController::RaiseEvent(EventName::HEAVY_HAPTIC);
    // The comparison is strict: the shop is still locked while the player is on `SHOP_QUEST`
    // itself.
    const bool shopOpen = PlayerData()->questId > SHOP_QUEST;
    if (engine::Button* shop = btnShop.get()) shop->node()->SetActive(shopOpen);
    if (engine::Node* lock = lockShop.get()) lock->SetActive(!shopOpen);
}

void ScreenLevelLose::Hide() { HideShowing(m_showing); }

void ScreenLevelLose::HideShowing(int32_t showing) {
    // Ignores a stale number and a screen that is already closed, so such a call neither hides
    // anything nor raises `GAMEPLAY_END_LEVEL_ADS`.
    if (showing != m_showing || !IsShow()) return;
    ScreenUI::Hide();
    EventController::RaiseEvent(EventName::GAMEPLAY_END_LEVEL_ADS);
    isCountingTime = false;
}

void ScreenLevelLose::OnHideDone() {
    auto timeData = TimeData();
    if (PlayerData()->isBoughtNoAds && Game()->isHaveSuggestIAP && timeData->isLoseFirstTime)
        if (UIGroup* ui = UI())
            if (PopupSuggestPack1* popup = ui->PopupSuggestPack1()) popup->Show();
    // Cleared whether or not the popup opened, so later losses do not suggest the pack unless the
    // flag is set again.
    timeData->isLoseFirstTime = false;
}

// Refreshes the prices and marks, then chooses one button from each list. With two entries a list,
// ship index 0 forces attack index 1 ("+1 Ship" beside "+5 Attack"), and ship index 1 keeps attack
// index 0 ("+2 Ships" beside "+1 Attack"). One of the two larger advertisement offers is therefore
// on show each time.
void ScreenLevelLose::GetBtnUpgrade() {
    auto battle = BattleData();
    const BigInteger atkCost = AtkCost();
    if (engine::Text* text = txtUpShipCost.get()) text->text = NumberHelper::ToStringValue(battle->buyShipCost);
    if (engine::Text* text = txtUpAtkCost.get()) text->text = NumberHelper::ToStringValue(atkCost);
    const BigInteger& gold = PlayerData()->gold;
    if (engine::Node* mark = adsAtk.get()) mark->SetActive(gold < atkCost);
    if (engine::Node* mark = adsShip.get()) mark->SetActive(gold < battle->buyShipCost);

    RandomPro random;
    const auto shipCount = static_cast<int32_t>(listBtnShip.size());
    const auto atkCount = static_cast<int32_t>(listBtnAtk.size());
    // A small fleet is never offered the last ship entry.
    const int32_t c = DrawBelow(random, isHaveEnoughFleet() ? shipCount : shipCount - 1);
    int32_t d = 0;
    // Redraws until the index is not 0. The size check is needed because a list with a single
    // entry could never leave the loop.
    if (c == 0 && atkCount >= 2) {
        while (d == 0) d = random.Range(0, atkCount);
    }
    // Hides the pair left from the previous showing before the new one is activated.
    for (auto* list : {&listBtnAtk, &listBtnShip})
        for (const auto& button : *list)
            if (engine::Button* b = button.get()) b->node()->SetActive(false);
    if (d < atkCount)
        if (engine::Button* b = listBtnAtk[static_cast<size_t>(d)].get()) b->node()->SetActive(true);
    if (c < shipCount)
        if (engine::Button* b = listBtnShip[static_cast<size_t>(c)].get()) b->node()->SetActive(true);
}

void ScreenLevelLose::AtkUp(bool isFree) {
    // Short gold turns the press into an advertisement for one upgrade, which calls back here with
    // `isFree` set. `NO_SHOWING` is passed because the button's listener hides the screen as soon
    // as this returns.
    if (!isFree && !isHaveEnoughGoldAtk()) {
        OfferByAd(PLACEMENT_ATK, 1, &ScreenLevelLose::AtkUp, NO_SHOWING);
        return;
    }
    auto battle = BattleData();
    battle->UpgradeStat(StatType::Atk);
    // The gold must be taken before `UPGRADE_CHANGE` is raised, since that event has the price
    // recomputed and `AtkCost()` would then give the next one.
    if (!isFree) PlayerData()->AddGold(-AtkCost());
    battle->AddUpgradeShipCount(battle->shipUpgradeAtkCount);
    EventController::RaiseEvent(EventName::UPGRADE_CHANGE, EventParam(this, UPGRADE_ATK));
    EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
    EventController::RaiseEvent(EventName::SAVE_DATA);
    EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam(this, MissionType::ENHANCEATK));
}

void ScreenLevelLose::ShipUp(bool isFree) {
    if (!isFree && !isHaveEnoughGoldShip()) {
        OfferByAd(PLACEMENT_SHIP, 1, &ScreenLevelLose::ShipUp, NO_SHOWING);
        return;
    }
    // Without a battle group there is nowhere to put the ship, so this ends before any gold is
    // taken.
    GamePlayGroup* group = GamePlay();
    if (!group) {
        engine::Log::Error("ScreenLevelLose: no battle group; no ship");
        return;
    }
    engine::Ref<ScreenLevelLose> self(this);
    // A paid ship queued behind a merge's jump checks the gold again when its turn comes, as
    // the HUD's purchases do: gold spent meanwhile buys nothing.
    if (!isFree && group->IsMergeJumping()) {
        group->AfterMergeJump([self] {
            ScreenLevelLose* lose = self.get();
            if (!lose) return;
            // Checked here and not left to `ShipUp`, which would answer short gold by starting an
            // advertisement long after the press.
            if (lose->isHaveEnoughGoldShip()) lose->ShipUp(false);
            else engine::Log::Info("ScreenLevelLose: the gold no longer covers the queued ship; none bought");
        });
        return;
    }
    // The count, the payment and the events wait for the group's callback, so gold is taken only
    // when that runs. The screen may be gone by then: the purchase is still booked, and the events
    // carry a null sender.
    group->CreateMergeShip([self, isFree] {
        auto battle = BattleData();
        battle->AddUpgradeShipCount(battle->buyShipCount);
        if (!isFree) PlayerData()->AddGold(-battle->buyShipCost);
        ScreenLevelLose* sender = self.get();
        EventController::RaiseEvent(EventName::UPGRADE_CHANGE, EventParam(sender, UPGRADE_SHIP));
        EventController::RaiseEvent(EventName::GAMEPLAY_UP_STATS);
        EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_SLOT_FLEET);
        EventController::RaiseEvent(EventName::GAMEPLAY_UPDATE_QUEST, EventParam(sender, MissionType::BUY));
    });
}

void ScreenLevelLose::Update() {
    if (!isCountingTime) return;
    if (engine::Text* text = txtTime.get())
        text->text = std::string(TIME_PREFIX) + std::to_string(static_cast<int32_t>(time)) + ")";
    // Tested after the text is written, so the last text shown is 0. The cast drops the fraction:
    // 2.9 seconds left reads as 2.
    if (time <= 0) {
        Hide();
        return;
    }
    time -= engine::Time::deltaTime();
}

}  // namespace Drovik
