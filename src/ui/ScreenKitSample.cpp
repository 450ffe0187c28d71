/*
 * Fills a pooled grid with invented item looks, so that scrolling and selection can be tried
 * without game data. `Build` creates the shell and the grid, gives the grid one callback that
 * equips a cell and another that draws an item into it, then sets the item count and connects the
 * cells' buttons to the selection.
 */
#include "ui/ScreenKitSample.h"
#ifdef TIDEWAR_DEV_TOOLS

#include <iterator>
#include <string>

#include "engine/Button.h"
#include "engine/Node.h"
#include "ui/kit/KitGrid.h"
#include "ui/kit/KitItemCell.h"
#include "ui/kit/KitLayout.h"
#include "ui/kit/KitShell.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

engine::Ref<ScreenKitSample> ScreenKitSample::Build(UiKit& kit, engine::Node& parent) {
    engine::Ref<ScreenKitSample> screen = ShellScreen<ScreenKitSample>(kit, parent, "ScreenKitSample", "Kit sample");
    engine::Node* region = KitLayout::Box(*screen->node(), "region", Align::Center, UiStyle::ITEM_GRID_VIEW);
    const GridSpec gridSpec{UiStyle::ITEM_GRID_COLUMNS, UiStyle::ITEM_GRID_CELL,
                        {UiStyle::GRID_SPACING, UiStyle::GRID_SPACING}, Padding::All(UiStyle::GRID_SPACING)};
    KitGrid* grid = kit.Grid(*region, "grid", gridSpec, [&kit](engine::Node& cell) { kit.ItemCell(cell); });
    // Every part of the cell's look somewhere among the items.
    grid->SetFill([](engine::Node& cell, int32_t item, bool selected) {
        // The flags come from remainders, so their combinations vary along the grid. Item 0 gets
        // the dot, lock, equipped and greyed marks together; item 27 gets none of them, with level
        // 28, "7/10" and a bar of 0.7.
        KitItemCell::Look look;
        look.grade = item % static_cast<int32_t>(std::size(UiStyle::GRADE));
        look.level = item + 1;
        look.count = std::to_string(item % 10) + "/10";
        look.bar = static_cast<float>(item % 10) / 10;
        look.dot = item % 5 == 0;
        look.locked = item % 11 == 0;
        look.equipped = item % 13 == 0;
        look.greyed = item % 17 == 0;
        look.selected = selected;
        cell.GetComponent<KitItemCell>()->Show(look);
    });
    grid->SetCount(ITEMS);
    // A press chooses an item; the choice follows it as the grid scrolls.
    for (const engine::Ref<engine::Node>& ref : grid->Cells())
        if (engine::Node* cell = ref.get())
            if (auto* item = cell->GetComponent<KitItemCell>(); item && item->button)
                item->button->onClick.AddListener([g = engine::Ref<KitGrid>(grid), c = engine::Ref<engine::Node>(cell)] {
                    KitGrid* owner = g.get();
                    if (!owner || !c) return;
                    // A pooled cell shows different items as it is reused, so the item is looked
                    // up at the press: `Cells()` and `Items()` are read at the same index.
                    for (size_t i = 0; i < owner->Cells().size(); ++i)
                        if (owner->Cells()[i].get() == c.get()) owner->Select(owner->Items()[i]);
                });
    screen->grid = grid;
    return screen;
}

}  // namespace Drovik
#endif
