/*
 * Lays out item cells and a group of buttons, then plays a timed reveal. SetData hides both and
 * resets the counters, Update switches the cells on in order and scales them up, and the buttons
 * return once waitTime has passed. The summon buttons pay by gems or an advertisement and end in
 * ContinueSummon, whose event leads to the next SetData. During a reveal m_growing never exceeds
 * m_revealed, which never exceeds ShownCount.
 */
#include "ui/popups/PopupSummon.h"

#include <algorithm>
#include <string>

#include "core/EventController.h"
#include "core/EventName.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/SummonAircraft.h"
#include "features/shop/SummonGear.h"
#include "state/PlayerSecret.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/popups/ItemSummon.h"

namespace Drovik {

namespace {

std::string GemPrice(int32_t price) { return std::to_string(price); }

}  // namespace

engine::Ref<PopupSummon> PopupSummon::Build(UiKit& kit, engine::Node& parent) {
    engine::Ref<PopupSummon> popup = ShellPopup<PopupSummon>(kit, parent, "PopupSummon", TITLE);
    engine::Node& panel = *popup->mainPanel;
    using namespace UiStyle;
    // The cells in rows of seven below the title, each in its own spot while still hidden.
    const GridSpec cells{ITEM_CELL_COLUMNS, ITEM_CELL, {ITEM_CELL_GAP, ITEM_CELL_GAP}, Padding::All(ITEM_CELL_MARGIN)};
    const auto spots =
        KitLayout::Slots(*KitLayout::Grid(panel, "Cells", cells, Align::Top, {0, POPUP_TITLE_HEIGHT}), "cell", CELL_COUNT);
    for (int32_t i = 0; i < CELL_COUNT; ++i) {
        ItemSummon* cell =
            ItemSummon::Build(kit, *spots[static_cast<size_t>(i)], "ItemSummon" + std::to_string(i), {0, 0});
        cell->node()->SetActive(false);
        // The list order is the reveal order, and cell i shows items[i].
        popup->listItemSummon.emplace_back(cell);
    }
    // Two rows of buttons at the bottom: the gem summons, then the advertisement and the exit,
    // each in its own spot as the gem summons hide when unaffordable.
    engine::Node* group = UiKit::Fill(panel, "btnGroup");
    popup->btnGroup = group;
    const GridSpec buttons{2, BUTTON, SUMMON_BUTTONS_GAP, {}};
    const auto slots = KitLayout::Slots(
        *KitLayout::Grid(*group, "Buttons", buttons, Align::Bottom, {0, SUMMON_BUTTONS_INSET}), "slot", 4);
    const std::string x11 = "Summon x" + std::to_string(ItemSummonBlock::SMALL_QUANTITY);
    const std::string x35 = "Summon x" + std::to_string(ItemSummonBlock::LARGE_QUANTITY);
    popup->btnSumX11 = kit.Button(*slots[0], "btnSumX11", {0, 0}, BUTTON, x11, SPRITE_ICON_GEM,
                                  GemPrice(ItemSummonBlock::SMALL_PRICE))
                           ->button;
    popup->btnSumX35 = kit.Button(*slots[1], "btnSumX35", {0, 0}, BUTTON, x35, SPRITE_ICON_GEM,
                                  GemPrice(ItemSummonBlock::LARGE_PRICE))
                           ->button;
    // The label and the count are only starting texts; SetData overwrites both from the shop's
    // data at each fill.
    KitButton* free = kit.Button(*slots[2], "btnSumX35Free", {0, 0}, BUTTON, x11, {}, "(0/3)");
    free->SetAdvertisement(true, "(0/3)");
    popup->btnSumX35Free = free->button;
    popup->txtSummonAds = free->label;
    popup->txtAdsCount = free->price;
    popup->btnExit = kit.Button(*slots[3], "btnExit", {0, 0}, BUTTON, "Close")->button;
    // The exit replaces the frame's corner button, which would let the player leave mid-reveal.
    popup->btnClose->node()->SetActive(false);
    // Must follow the hiding above: swapped earlier, btnClose would already be the exit, and the
    // exit would be hidden instead.
    popup->btnClose = popup->btnExit;
    return popup;
}

void PopupSummon::OnCreate() {
    BasePopup::OnCreate();  // the exit, as the close button
    engine::Ref<PopupSummon> self(this);
    // Turns a member function into a listener that holds a Ref instead of a bare this, so a press
    // after the popup is gone finds null and does nothing.
    auto on = [self](void (PopupSummon::*handler)()) {
        return [self, handler] {
            if (PopupSummon* popup = self.get()) (popup->*handler)();
        };
    };
    if (btnSumX11) btnSumX11->onClick.AddListener(on(&PopupSummon::OnSumX11));
    if (btnSumX35) btnSumX35->onClick.AddListener(on(&PopupSummon::OnSumX35));
    if (btnSumX35Free) btnSumX35Free->onClick.AddListener(on(&PopupSummon::OnSumFree));
}

void PopupSummon::Show() {
    // Reset at each opening because OnHideClick sets it to true for the closing.
    isHaveAnim = false;
    BasePopup::Show();
}

const ItemSummonKind& PopupSummon::Kind() const {
    return summonType == SummonType::Aircraft ? SummonAircraft::KIND : SummonGear::KIND;
}

// The smaller of the two counts keeps Update inside the cell list: 40 items over 35 cells would
// reveal 35.
int32_t PopupSummon::ShownCount() const {
    return static_cast<int32_t>(std::min(items.size(), listItemSummon.size()));
}

void PopupSummon::SetData(std::vector<ItemSummonData> data, SummonType type) {
    Show();
    SetActiveButton(false);
    items = std::move(data);
    summonType = type;
    for (size_t i = 0; i < listItemSummon.size(); ++i) {
        ItemSummon* cell = listItemSummon[i].get();
        if (!cell) continue;
        if (i < items.size()) cell->SetData(items[i]);
        // Cells beyond the new items are reset too; otherwise 11 items after a summon of 35 would
        // leave 24 old cells on screen.
        cell->node()->transform().SetLocalScale({0, 0, 0});
        cell->node()->SetActive(false);
    }
    // The last cell appears at items.size() * REVEAL_STEP and then needs its scale-in: 11 items
    // give 11 * 0.05 + 0.15 = 0.7 s.
    waitTime = static_cast<float>(items.size()) * REVEAL_STEP + CELL_SCALE_TIME;

    const Drovik::ShopSaveData& shop = *ShopSaveData();
    const ItemSummonKind& kind = Kind();
    // The kind holds a pointer to the shop's member, so gear and aircraft share this code.
    count = shop.*kind.dailyFreeSummon;
    SummonUI::SetText(txtSummonAds, kind.AdSummonText(shop));
    SummonUI::SetText(txtAdsCount, kind.AdsLeftText(shop));
    const BigInteger& gems = PlayerData()->gem;
    SummonUI::SetShown(btnSumX35Free, count > 0);
    // Visibility follows the gems held at the fill; a press still depends on PayGems succeeding.
    SummonUI::SetShown(btnSumX35, gems >= BigInteger(ItemSummonBlock::LARGE_PRICE));
    SummonUI::SetShown(btnSumX11, gems >= BigInteger(ItemSummonBlock::SMALL_PRICE));

    // A fill while a reveal runs starts it over: the old one and its button show are gone.
    m_isRevealing = true;
    m_elapsed = 0;
    m_revealed = 0;
    m_growing = 0;
}

void PopupSummon::Update() {
    if (!m_isRevealing) return;
    m_elapsed += engine::Time::unscaledDeltaTime();
    const int32_t shown = ShownCount();
    // A loop, so that a long frame catches up: at 0.16 s with nothing revealed yet, the cells due
    // at 0.05, 0.10 and 0.15 s all switch on.
    while (m_revealed < shown && m_elapsed >= REVEAL_STEP * static_cast<float>(m_revealed + 1)) {
        if (ItemSummon* cell = listItemSummon[static_cast<size_t>(m_revealed)].get()) cell->node()->SetActive(true);
        EventController::RaiseEvent(EventName::SOUND_SUMMON);
        ++m_revealed;
    }
    for (int32_t i = m_growing; i < m_revealed; ++i) {
        // Each cell's progress counts from its own start: cell 0 at 0.125 s has (0.125 - 0.05) /
        // 0.15 = 0.5. It can't be negative, as a cell is revealed only once its start has passed.
        const float t = std::min(1.0f, (m_elapsed - REVEAL_STEP * static_cast<float>(i + 1)) / CELL_SCALE_TIME);
        const float scale = engine::EaseValue(engine::Ease::InOutExpo, t);
        if (ItemSummon* cell = listItemSummon[static_cast<size_t>(i)].get())
            cell->node()->transform().SetLocalScale({scale, scale, scale});
        // Advances only after the full scale is written, so a finished cell is left at full size
        // and skipped from the next frame on.
        if (t >= 1 && i == m_growing) ++m_growing;
    }
    // Tested after the scaling, so the closing frame still updates the last cell. An empty fill
    // ends here too, after CELL_SCALE_TIME alone.
    if (m_elapsed >= waitTime) {
        m_isRevealing = false;
        SetActiveButton(true);
    }
}

void PopupSummon::SetActiveButton(bool isActive) {
    if (engine::Node* group = btnGroup.get()) group->SetActive(isActive);
}

void PopupSummon::ContinueSummon(int32_t quantity) {
    EventController::RaiseEvent(Kind().eventName, EventParam(this, quantity));
}

void PopupSummon::OnHideClick() {
    EventController::RaiseEvent(EventName::GAMEPLAY_TUTORIAL_UPDATE, EventParam(this, true));
    isHaveAnim = true;
    Hide();
}

void PopupSummon::OnSumX11() {
    // The lock is tested first, so a locked press never reaches the payment.
    if (isLockClick || !SummonUI::PayGems(BigInteger(ItemSummonBlock::SMALL_PRICE))) return;
    ContinueSummon(ItemSummonBlock::SMALL_QUANTITY);
}

void PopupSummon::OnSumX35() {
    if (isLockClick || !SummonUI::PayGems(BigInteger(ItemSummonBlock::LARGE_PRICE))) return;
    ContinueSummon(ItemSummonBlock::LARGE_QUANTITY);
}

void PopupSummon::OnSumFree() {
    // This count dates from the last fill and isn't lowered here; the next SetData reads it
    // afresh.
    if (isLockClick || count <= 0) return;
    engine::Ref<PopupSummon> self(this);
    // The advertisement summon is taken only in the callback, so one that never calls back uses up
    // nothing. The popup may be gone by then, hence the Ref.
    m_ad.Show(Kind().adPosition, [self] {
        PopupSummon* popup = self.get();
        if (!popup) return;
        popup->ContinueSummon(popup->Kind().TakeAdSummon(*ShopSaveData()));
    });
}

}  // namespace Drovik
