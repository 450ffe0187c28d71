/*
 * Lays out and runs the popup for one summon kind: its odds, the size of its advertisement summon
 * and the button that starts it. Build creates the widgets, OnCreate wires the button, and SetData
 * refills them from the shop save data and the config. The kind stays in summonType, which a press
 * on the button reads again. The summon itself is taken in the advertisement's callback, which
 * raises the kind's event and then hides the popup.
 */
#include "ui/popups/PopupSummonInfo.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>

#include "core/EventController.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/ShopSummonConfig.h"
#include "features/shop/SummonAircraft.h"
#include "features/shop/SummonGear.h"
#include "state/GameConfig.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

namespace {

// Any type other than Aircraft gets the gear kind. SetData makes the same two-way choice for the
// sprite and the level, so a further type needs a branch in each place.
const ItemSummonKind& KindOf(SummonType type) {
    return type == SummonType::Aircraft ? SummonAircraft::KIND : SummonGear::KIND;
}

}  // namespace

engine::Ref<PopupSummonInfo> PopupSummonInfo::Build(UiKit& kit, engine::Node& parent) {
    engine::Ref<PopupSummonInfo> popup = ShellPopup<PopupSummonInfo>(kit, parent, "PopupSummonInfo", TITLE);
    engine::Node& panel = *popup->mainPanel;
    const float line = static_cast<float>(UiStyle::FONT_BODY) + UiStyle::PADDING;
    const float width = UiStyle::POPUP.x - 2 * UiStyle::PADDING;
    float y = UiStyle::POPUP.y / 2 - UiStyle::POPUP_TITLE_HEIGHT - line / 2;
    // y ends one line below the last grade, and the picture placed next has its top edge there.
    for (size_t i = 0; i < GRADE_COUNT; ++i, y -= line) {
        engine::Text* odds = kit.Label(panel, "txtOdds" + std::to_string(i), {0, y}, {width, line}, {}, UiStyle::FONT_BODY);
        odds->color = UiStyle::GRADE[i];
        // The push order is the grade index: ShowOdds matches each text to the rate and the name
        // at the same position.
        popup->txtOdds.emplace_back(odds);
    }
    // The advertisement summon: its picture, its size now and next, and its button.
    engine::Node* iconNode = UiKit::Box(panel, "icon", {0, y - UiStyle::ITEM_CELL.y / 2}, UiStyle::ITEM_CELL);
    popup->icon = kit.Picture(*iconNode, UiStyle::SPRITE_SUMMON_GEAR, UiStyle::ACCENT);
    popup->icon->raycastTarget = false;
    y -= UiStyle::ITEM_CELL.y + line;
    popup->txtSummonCount = kit.Label(panel, "txtSummonCount", {0, y}, {width, line}, {}, UiStyle::FONT_NUMBER);
    y -= line;
    popup->txtSummonNextCount = kit.Label(panel, "txtSummonNextCount", {0, y}, {width, line}, {}, UiStyle::FONT_BODY);
    KitButton* summon = kit.Button(panel, "btnSummon", {0, -UiStyle::POPUP.y / 2 + UiStyle::BUTTON.y / 2 + UiStyle::PADDING * 2},
                                   UiStyle::BUTTON, "Summon");
    summon->SetAdvertisement(true);
    popup->btnSummon = summon->button;
    return popup;
}

void PopupSummonInfo::OnCreate() {
    BasePopup::OnCreate();
    engine::Ref<PopupSummonInfo> self(this);
    // The listener holds an engine reference and looks it up on each press, so a popup that is
    // gone is skipped.
    if (btnSummon) btnSummon->onClick.AddListener([self] {
        if (PopupSummonInfo* popup = self.get()) popup->OnSummon();
    });
}

void PopupSummonInfo::SetData(SummonType type) {
    summonType = type;
    Show();
    const Drovik::ShopSaveData& shop = *ShopSaveData();
    const ItemSummonKind& kind = KindOf(type);
    const int32_t n = shop.*kind.numSummonAds;
    std::string sizeText = "x";
    sizeText += std::to_string(n);
    SummonUI::SetText(txtSummonCount, std::move(sizeText));
    // The next size is shown only up to the limit: were it 10, a count of 9 would give "Next
    // Summon x10" and a count of 10 "MAX".
    std::string nextText = n + 1 > ShopSaveData::MAX_SUMMON_ADS ? "MAX" : "Next Summon x";
    if (n + 1 <= ShopSaveData::MAX_SUMMON_ADS) nextText += std::to_string(n + 1);
    SummonUI::SetText(txtSummonNextCount, std::move(nextText));
    if (engine::Image* picture = icon.get())
        UiKit(world()).Picture(*picture->node(),
                               type == SummonType::Aircraft ? UiStyle::SPRITE_SUMMON_AIRCRAFT : UiStyle::SPRITE_SUMMON_GEAR,
                               UiStyle::ACCENT);
    SummonUI::SetShown(btnSummon, shop.*kind.dailyFreeSummon > 0);
    ShowOdds(type == SummonType::Aircraft ? shop.aircraftSummonLvl : shop.gearSummonLvl);
}

void PopupSummonInfo::ShowOdds(int32_t level) {
    const auto config = Config();
    const ShopSummonConfig* summon = config ? config->shopSummonConfig.get() : nullptr;
    const RarityRateData* row = summon ? summon->GetSummonDataByLevel(level) : nullptr;
    // Past the last row the summons draw from it, so it is what the popup shows.
    if (!row && summon && !summon->rarityRateDatas.empty()) row = &summon->rarityRateDatas.back();
    // Rates are relative weights, not percentages: each is divided by the sum of its row. Without
    // a row the sum is 0 and every line is hidden.
    const float total = row ? std::accumulate(row->rate.begin(), row->rate.end(), 0.0f) : 0.0f;
    for (size_t i = 0; i < txtOdds.size(); ++i) {
        engine::Text* text = txtOdds[i].get();
        if (!text) continue;
        // Lines beyond the end of a short row get weight 0, which hides them.
        const float weight = row && i < row->rate.size() ? row->rate[i] : 0.0f;
        const bool drawn = total > 0 && weight > 0;
        text->node()->SetActive(drawn);
        if (!drawn) continue;
        // Tenths of a percent: a rare grade's odds stay visible.
        const int tenths = static_cast<int>(std::lround(weight / total * 1000.0f));
        char value[32];
        // Weights 1 and 7 give 125 and 875 tenths, shown as 12.5% and 87.5%; weights 1 and 3 give
        // 250 and 750, shown as 25% and 75% without a decimal.
        if (tenths % 10 != 0) std::snprintf(value, sizeof value, " %d.%d%%", tenths / 10, tenths % 10);
        else std::snprintf(value, sizeof value, " %d%%", tenths / 10);
        text->text = (i < GRADE_COUNT ? GRADE_NAMES[i] : "");
        text->text += value;
    }
}

void PopupSummonInfo::OnSummon() {
    if (isLockClick) return;
    engine::Ref<PopupSummonInfo> self(this);
    m_ad.Show(KindOf(summonType).adPosition, [self] {
        PopupSummonInfo* popup = self.get();
        if (!popup) return;
        const ItemSummonKind& kind = KindOf(popup->summonType);
        // TakeAdSummon is evaluated first, as an argument, so the event carries its result; the
        // popup hides only once RaiseEvent has returned.
        EventController::RaiseEvent(kind.eventName, EventParam(popup, kind.TakeAdSummon(*ShopSaveData())));
        popup->Hide();
    });
}

}  // namespace Drovik
