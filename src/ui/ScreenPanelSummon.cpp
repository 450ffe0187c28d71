/*
 * Lays out the summon panel and keeps it in step with the save data. `Build` stacks gear, aircraft
 * and ammunition blocks in a vertical scroll view, all three made by one template from a
 * `BlockLook`, so they share their geometry and differ in texts, pictures and prices. `Show`
 * brings the panel and the shop around it forward and then calls `UpdateUI`, which reads levels
 * and experience from the saves, looks up the experience needed in the configs and passes the
 * three numbers to each block. Balances are written last and can be refreshed alone.
 */
#include "ui/ScreenPanelSummon.h"

#include "core/NumberHelper.h"
#include "core/Pool.h"
#include "core/ScrollExtension.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "features/shop/ShopSaveData.h"
#include "features/shop/ShopSummonConfig.h"
#include "features/shop/SummonAircraft.h"
#include "features/shop/SummonAmmunition.h"
#include "features/shop/SummonGear.h"
#include "modes/TapDamgeConfig.h"
#include "modes/TapDamgeSaveData.h"
#include "state/GameConfig.h"
#include "state/PlayerSecret.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

// `UpdateUI` falls back to the shop's constant for gear and aircraft and to the tap config's
// constant for ammunition, so the two must stay equal for the blocks to treat them alike.
static_assert(Drovik::TapDamgeConfig::UNREACHABLE_EXP == Drovik::ShopSummonConfig::UNREACHABLE_EXP,
              "the blocks read one value as \"no next level\"");

namespace Drovik {

namespace {

/// What one block shows on its buttons.
struct BlockLook {
    // Quantities and prices are turned into button texts once, while the block is built;
    // `UpdateUI` of the panel does not pass them again.
    const char* name;
    const char* title;
    const char* picture;
    const char* currency;
    int32_t smallQuantity, smallPrice, largeQuantity, largePrice;
};

std::string SummonLabel(int32_t quantity) { return "Summon x" + std::to_string(quantity); }

/// A summon block at `y`: its title and picture, level, experience bar, the two priced buttons,
/// the advertisement button and the info button; its widgets set before its first activation.
template <class Block>
Block* BuildBlock(UiKit& kit, engine::Node& parent, float y, const BlockLook& look) {
    // Positions below are measured from the block's centre, so half the size reaches an edge and
    // half a widget's own size brings it back inside.
    const engine::Vector2 size = UiStyle::SUMMON_BLOCK;
    engine::Node* node = kit.Panel(parent, look.name, {0, y}, size);
    auto* block = node->AddComponent<Block>();
    const float top = size.y / 2 - UiStyle::TOUCH / 2 - UiStyle::PADDING / 2;
    const float left = -size.x / 2 + UiStyle::PADDING;
    kit.Label(*node, "txtTitle", {0, top}, {size.x - 2 * UiStyle::TOUCH, UiStyle::TOUCH}, look.title,
              UiStyle::FONT_TITLE)
        ->color = UiStyle::TEXT_TITLE;
    block->btnInfo = kit.Button(*node, "btnInfo", {size.x / 2 - UiStyle::TOUCH / 2 - UiStyle::PADDING, top},
                                UiStyle::CLOSE_BUTTON, "i")
                         ->button;
    engine::Node* picture = UiKit::Box(*node, "icon", {left + UiStyle::ITEM_CELL.x / 2, 0}, UiStyle::ITEM_CELL);
    kit.Picture(*picture, look.picture, UiStyle::ACCENT)->raycastTarget = false;
    // The centre of the text column, in spite of the name. With a left edge at -280, a cell 100
    // wide, padding 20 and a bar 300 wide it is -280 + 100 + 20 + 150 = -10, so the bar starts at
    // -160, 20 to the right of the picture's edge at -180.
    const float textLeft = left + UiStyle::ITEM_CELL.x + UiStyle::PADDING + UiStyle::BAR.x / 2;
    const float lineHeight = static_cast<float>(UiStyle::FONT_BODY) + UiStyle::PADDING;
    block->txtLevel = kit.Label(*node, "txtLevel", {textLeft, lineHeight}, {UiStyle::BAR.x, lineHeight}, {},
                                UiStyle::FONT_BODY);
    UiKit::ProgressBar bar = kit.Bar(*node, "bar", {textLeft, 0}, UiStyle::BAR);
    block->bar = bar.fill;
    block->txtExp = kit.Label(*bar.root, "txtExp", {0, 0}, UiStyle::BAR, {}, UiStyle::FONT_BODY);

    const float row = -size.y / 2 + UiStyle::BUTTON.y / 2 + UiStyle::PADDING;
    // Three buttons stand at `-step`, 0 and `step`, half a padding apart: with buttons 200 wide
    // and padding 20 the step is 210, which leaves gaps of 10.
    const float step = UiStyle::BUTTON.x + UiStyle::PADDING / 2;
    // The member names are fixed for all blocks, but the quantity comes from `look`: the
    // ammunition block passes 1, so its `btnSumX11` reads "Summon x1".
    block->btnSumX11 = kit.Button(*node, "btnSumX11", {-step, row}, UiStyle::BUTTON, SummonLabel(look.smallQuantity),
                                  look.currency, std::to_string(look.smallPrice))
                           ->button;
    block->btnSumX35 = kit.Button(*node, "btnSumX35", {0, row}, UiStyle::BUTTON, SummonLabel(look.largeQuantity),
                                  look.currency, std::to_string(look.largePrice))
                           ->button;
    KitButton* free = kit.Button(*node, "btnSumX35Free", {step, row}, UiStyle::BUTTON, {}, {}, " ");
    free->SetAdvertisement(true, {});
    // The button's own label and price texts are handed to the block as its two advertisement
    // lines, so the block can write them later.
    block->btnSumX35Free = free->button;
    block->txtSummonAds = free->label;
    block->txtFreeSummonAds = free->price;
    return block;
}

/// A cover over the whole block with its reason, hidden; it takes the presses meant for the block.
engine::Node* Cover(UiKit& kit, engine::Node& block, const std::string& name, const std::string& reason) {
    // Added after the block's widgets, so it lies over them in the hierarchy. Its picture keeps
    // its raycast target, unlike the block's icon, and that is what catches the presses.
    engine::Node* cover = UiKit::Fill(block, name);
    kit.Picture(*cover, {}, UiStyle::BACKDROP);
    kit.Label(*cover, "txtReason", {0, 0}, UiStyle::SUMMON_BLOCK, reason, UiStyle::FONT_TITLE);
    cover->SetActive(false);
    return cover;
}

}  // namespace

engine::Ref<ScreenPanelSummon> ScreenPanelSummon::Build(UiKit& kit, engine::Node& parent) {
    engine::Ref<ScreenPanelSummon> panel = ShellScreen<ScreenPanelSummon>(kit, parent, "ScreenPanelSummon", "Summon");
    engine::Node& root = *panel->node();
    // The balances under the title, then the three blocks.
    float y = UiStyle::REFERENCE.y / 2 - UiStyle::SAFE_MARGIN - 2 * UiStyle::POPUP_TITLE_HEIGHT;
    const float side = UiStyle::COUNTER.x / 2 + UiStyle::PADDING;
    panel->txtGem = kit.IconWithCounter(root, "gem", {-side, y}, UiStyle::SPRITE_ICON_GEM).counter;
    panel->txtGemAmmunition = kit.IconWithCounter(root, "sphere", {side, y}, UiStyle::SPRITE_ICON_SPHERE).counter;
    // From the centre of the balances down to the centre of the first block: half a counter, a
    // padding, half a block. With a counter 60 high, padding 20 and blocks 400 high, `y` drops by
    // 30 + 20 + 200 = 250, and the blocks then follow every 420.
    y -= UiStyle::COUNTER.y / 2 + UiStyle::PADDING + UiStyle::SUMMON_BLOCK.y / 2;
    const float step = UiStyle::SUMMON_BLOCK.y + UiStyle::PADDING;
    // The blocks scroll inside a view over the whole panel; at rest they stand where they would
    // without it.
    engine::Node* view = UiKit::Fill(root, "scrollRect");
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::Node& content = *UiKit::Fill(*view, "content");
    scroll->content = content.GetComponent<engine::RectTransform>();
    panel->summonGear = BuildBlock<SummonGear>(
        kit, content, y, {"SummonGear", "Gear Summon", UiStyle::SPRITE_SUMMON_GEAR, UiStyle::SPRITE_ICON_GEM,
                       ItemSummonBlock::SMALL_QUANTITY, ItemSummonBlock::SMALL_PRICE, ItemSummonBlock::LARGE_QUANTITY,
                       ItemSummonBlock::LARGE_PRICE});
    panel->summonAircraft = BuildBlock<SummonAircraft>(
        kit, content, y - step,
        {"SummonAircraft", "Aircraft Summon", UiStyle::SPRITE_SUMMON_AIRCRAFT, UiStyle::SPRITE_ICON_GEM,
         ItemSummonBlock::SMALL_QUANTITY, ItemSummonBlock::SMALL_PRICE, ItemSummonBlock::LARGE_QUANTITY,
         ItemSummonBlock::LARGE_PRICE});
    SummonAmmunition* ammunition = BuildBlock<SummonAmmunition>(
        kit, content, y - 2 * step,
        {"SummonAmmunition", "Ammunition Summon", UiStyle::SPRITE_SUMMON_AMMUNITION, UiStyle::SPRITE_ICON_SPHERE, 1,
         SummonAmmunition::SMALL_PRICE, SummonAmmunition::LARGE_QUANTITY, SummonAmmunition::LARGE_PRICE});
    // Covers go on once `BuildBlock` has made the buttons they must hide. `lockObj` comes second,
    // so it lies over `fullObj` if both are active.
    ammunition->fullObj = Cover(kit, *ammunition->node(), "fullObj", "Ammunition full");
    ammunition->lockObj = Cover(kit, *ammunition->node(), "lockObj",
                                "Unlocks at level " + std::to_string(SummonAmmunition::UNLOCK_LEVEL));
    panel->summonAmmunition = ammunition;
    return panel;
}

// Without a `UIGroup` the switching is skipped, yet the panel still shows and refreshes. The
// refresh runs on each showing, so changes saved while the panel was hidden appear.
void ScreenPanelSummon::Show() {
    if (UIGroup* ui = Pool::Get<UIGroup>()) {
        ui->SwitchScreenPanel(this);
        if (Drovik::ScreenShop* shop = ui->ScreenShop()) ui->SwitchPanel(shop->node());
    }
    ScreenUI::Show();
    UpdateUI();
}

// Searched for below the panel's node on each call instead of being stored; `Build` places the
// view there.
engine::ScrollRect* ScreenPanelSummon::scrollRect() const {
    return node()->GetComponentInChildren<engine::ScrollRect>(true);
}

// Aims at the ammunition block because `Build` places it lowest; a new block below it would need a
// new target here. If the block is gone, the target is null.
void ScreenPanelSummon::ScrollToBot() {
    SummonAmmunition* ammunition = summonAmmunition.get();
    ScrollExtension::ScrollTo(scrollRect(),
                              ammunition ? ammunition->node()->GetComponent<engine::RectTransform>() : nullptr);
}

// The two balances live in different saves: gems in the player data, ammunition gems in the tap
// data. A text that is gone is skipped and the other is still written.
void ScreenPanelSummon::UpdateCurrency() {
    if (engine::Text* text = txtGem.get()) text->text = NumberHelper::ToStringValue(PlayerData()->gem);
    if (engine::Text* text = txtGemAmmunition.get()) text->text = NumberHelper::ToStringValue(TapData()->ammunitionGem);
}

void ScreenPanelSummon::UpdateUI() {
    ++refreshCount;
    const auto config = Config();
    const Drovik::ShopSaveData& shop = *ShopSaveData();
    // The shop table is asked for the level being worked towards: at summon level 3 it reads the
    // entry for level 4. A missing config gives `UNREACHABLE_EXP`, which the blocks read as having
    // no next level. Capturing `config` by reference is fine because the lambda does not leave
    // this call.
    auto nextExp = [&config](int32_t level) {
        return config && config->shopSummonConfig ? config->shopSummonConfig->GetSummonExpDataByLevel(level + 1)
                                                  : ShopSummonConfig::UNREACHABLE_EXP;
    };
    if (SummonGear* gear = summonGear.get())
        gear->UpdateUI(shop.gearSummonLvl, shop.gearSummonExp, nextExp(shop.gearSummonLvl));
    if (SummonAircraft* aircraft = summonAircraft.get())
        aircraft->UpdateUI(shop.aircraftSummonLvl, shop.aircraftSummonExp, nextExp(shop.aircraftSummonLvl));
    if (SummonAmmunition* ammunition = summonAmmunition.get()) {
        const TapDamgeSaveData& tap = *TapData();
        // Unlike `nextExp`, this table is asked with the current level itself, so the two lookups
        // cannot be merged without shifting one of them.
        const int32_t need = config && config->tapDamgeConfig
                                 ? config->tapDamgeConfig->GetSummonExp(tap.AmmunitionSummonLevel)
                                 : TapDamgeConfig::UNREACHABLE_EXP;
        ammunition->UpdateUI(tap.AmmunitionSummonLevel, static_cast<int32_t>(tap.currentAmmunitionSummonExp), need);
    }
    UpdateCurrency();
}

}  // namespace Drovik
