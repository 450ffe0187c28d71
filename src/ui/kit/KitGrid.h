#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/KitLayout.h"

namespace engine {
class Node;
class ScrollRect;
}  // namespace engine

namespace Drovik {

/// Many rows of several columns over a `ScrollRect`: a pool of cells, one row more than the view
/// shows, re-filled as the content scrolls, so a grid of hundreds of items keeps a few rows of
/// nodes. The selection follows the item (by its key), not the cell. Made by `UiKit::Grid`.
class KitGrid : public engine::Component {
public:
    /// Fills a pooled cell with item `index`; `selected` when it is the chosen item.
    using Fill = std::function<void(engine::Node& cell, int32_t index, bool selected)>;
    /// The item's lasting identity (an id of its table), kept across changes of the data.
    using Key = std::function<int64_t(int32_t index)>;

    engine::Ref<engine::ScrollRect> scroll;
    GridSpec gridSpec;

    /// The items to show; refills every visible cell and finds the selected item again.
    void SetCount(int32_t count);
    int32_t Count() const { return m_count; }
    void SetFill(Fill fill) { m_fill = std::move(fill); }
    /// Without a key the item's index is its key.
    void SetKey(Key key) { m_key = std::move(key); }

    /// Chooses item `index` (-1: none) and redraws the marks of the cells showing it and the last.
    void Select(int32_t index);
    /// The chosen item's index now, -1 when none is chosen or it left the data.
    int32_t Selected() const { return m_selected; }

    /// Places and refills the cells for the content's scroll offset; a cell that stays on its
    /// item is not filled again.
    void Refresh();
    /// Refreshes once the content has moved (a drag, the wheel, a glide), before the frame is
    /// drawn; watching the offset costs less than a listener's call each move.
    void LateUpdate() override;
    /// The data changed: every visible cell is filled again and the selection found by its key.
    void Refill() { SetCount(m_count); }
    /// Scrolls so the row of item `index` is at the top of the view (as far as the content
    /// goes) and answers the cell showing it; nullptr for an index out of range.
    engine::Node* ScrollTo(int32_t index);
    /// The pooled cell showing item `index` now, or nullptr.
    engine::Node* CellOf(int32_t index) const;

    /// The item each cell shows now (-1: hidden), cell by cell.
    const std::vector<int32_t>& Items() const { return m_items; }
    const std::vector<engine::Ref<engine::Node>>& Cells() const { return m_cells; }
    /// Adds the pooled cells (whole rows); the kit calls it once.
    void SetCells(std::vector<engine::Ref<engine::Node>> cells);

private:
    int32_t Columns() const { return gridSpec.columns < 1 ? 1 : gridSpec.columns; }
    int64_t KeyOf(int32_t index) const { return m_key ? m_key(index) : index; }
    void Place(engine::Node& cell, int32_t index) const;
    float ContentHeight() const;

    std::vector<engine::Ref<engine::Node>> m_cells;
    std::vector<int32_t> m_items;
    int32_t m_count = 0;
    float m_refreshedAt = -1;
    int32_t m_selected = -1;
    int64_t m_selectedKey = 0;
    Fill m_fill;
    Key m_key;
};

}  // namespace Drovik
