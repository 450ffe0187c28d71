/*
 * Shows a long list through a fixed pool of cells. SetCells must give the pool before anything can
 * be drawn; SetCount then sizes the content and refills, and LateUpdate calls Refresh whenever the
 * content's offset differs from the one last drawn. m_items records which item each cell holds,
 * and Refresh, Select and CellOf all rely on it to tell a current cell from one that needs
 * filling.
 */
#include "ui/kit/KitGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

namespace Drovik {

void KitGrid::SetCells(std::vector<engine::Ref<engine::Node>> cells) {
    m_cells = std::move(cells);
    m_items.assign(m_cells.size(), -1);
}

float KitGrid::ContentHeight() const { return KitLayout::GridSize(gridSpec, m_count).y; }

void KitGrid::SetCount(int32_t count) {
    m_count = std::max(0, count);
    // The chosen item may have moved or gone with the new data: find it by its key.
    if (m_selected >= 0) {
        // The first item with the key wins, and none leaves the selection at -1. Without a key
        // function the selection simply stays on its index while that is in range.
        int32_t found = -1;
        for (int32_t i = 0; i < m_count && found < 0; ++i)
            if (KeyOf(i) == m_selectedKey) found = i;
        m_selected = found;
    }
    engine::ScrollRect* view = scroll.get();
    if (engine::RectTransform* content = view ? view->content.get() : nullptr) {
        content->SetSizeDelta({content->sizeDelta().x, ContentHeight()});
        // Fewer items may leave the view past the content's end.
        const float hidden = std::max(0.0f, ContentHeight() - view->viewRect()->rect().height);
        const engine::Vector2 at = content->anchoredPosition();
        if (at.y > hidden) content->SetAnchoredPosition({at.x, hidden});
    }
    // Forgetting what the cells hold makes Refresh fill each visible one again, even where the
    // index is the same, since the data behind it may differ.
    std::fill(m_items.begin(), m_items.end(), -1);
    Refresh();
}

void KitGrid::Select(int32_t index) {
    const int32_t before = m_selected;
    m_selected = index >= 0 && index < m_count ? index : -1;
    if (m_selected >= 0) m_selectedKey = KeyOf(m_selected);
    if (!m_fill || before == m_selected) return;
    // Either index may be -1 or scrolled out of the pool; CellOf answers nullptr for both and the
    // mark is drawn when the item is next filled.
    for (int32_t item : {before, m_selected})
        if (engine::Node* cell = CellOf(item)) m_fill(*cell, item, item == m_selected);
}

void KitGrid::Place(engine::Node& cell, int32_t index) const {
    auto* rect = cell.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const int32_t columns = Columns();
    const auto column = static_cast<float>(index % columns);
    const auto row = static_cast<float>(index / columns);
    // The position is that of the cell's centre, with y negative going down. With cells of 100,
    // gaps of 10, no padding and 3 columns, item 4 is column 1, row 1 and lands at (160, -160).
    rect->SetAnchoredPosition({gridSpec.padding.left + column * (gridSpec.cell.x + gridSpec.spacing.x) + gridSpec.cell.x / 2,
                               -(gridSpec.padding.top + row * (gridSpec.cell.y + gridSpec.spacing.y) + gridSpec.cell.y / 2)});
}

void KitGrid::Refresh() {
    engine::ScrollRect* view = scroll.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    const float step = gridSpec.cell.y + gridSpec.spacing.y;
    if (!content || step <= 0) return;
    // The content hangs from the view's top edge and moves up as the grid scrolls down.
    m_refreshedAt = content->anchoredPosition().y;
    const float offset = std::max(0.0f, m_refreshedAt - gridSpec.padding.top);
    const int32_t columns = Columns();
    // The first item of the top visible row: at offset 250 with a step of 110 and 3 columns,
    // floor(2.27) * 3 = 6.
    const int32_t first = static_cast<int32_t>(std::floor(offset / step)) * columns;
    // Item i always lands in cell i % pool: a scroll of one row moves one row of cells and
    // leaves the others on their items.
    const auto pool = static_cast<int32_t>(m_cells.size());
    // With 12 cells and 3 columns, moving from first 0 to 3 brings in items 12 to 14, which take
    // cells 0 to 2. An empty pool skips the loop, so the remainder never divides by zero.
    for (int32_t item = first; item < first + pool; ++item) {
        const auto i = static_cast<size_t>(item % pool);
        engine::Node* cell = m_cells[i].get();
        if (!cell) continue;
        const bool shown = item < m_count;
        if (cell->activeSelf() != shown) cell->SetActive(shown);
        if (!shown) {
            m_items[i] = -1;
            continue;
        }
        if (m_items[i] == item) continue;
        Place(*cell, item);
        m_items[i] = item;
        if (m_fill) m_fill(*cell, item, item == m_selected);
    }
}

void KitGrid::LateUpdate() {
    engine::ScrollRect* view = scroll.get();
    if (engine::RectTransform* content = view ? view->content.get() : nullptr)
        if (content->anchoredPosition().y != m_refreshedAt) Refresh();
}

engine::Node* KitGrid::CellOf(int32_t index) const {
    if (index < 0 || m_items.empty()) return nullptr;
    const auto i = static_cast<size_t>(index) % m_items.size();
    // Items a pool's length apart share a cell, so the record must match before the cell is given
    // out.
    return m_items[i] == index ? m_cells[i].get() : nullptr;
}

engine::Node* KitGrid::ScrollTo(int32_t index) {
    engine::ScrollRect* view = scroll.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content || index < 0 || index >= m_count) return nullptr;
    const float step = gridSpec.cell.y + gridSpec.spacing.y;
    const float hidden = std::max(0.0f, ContentHeight() - view->viewRect()->rect().height);
    const float row = static_cast<float>(index / Columns());
    // With top padding 10 and a step of 110, row 5 gives 560, from which Refresh takes the padding
    // off again and finds row 5 first. Near the end the clamp stops at the last full view.
    const float target = std::clamp(gridSpec.padding.top + row * step, 0.0f, hidden);
    view->StopMovement();
    content->SetAnchoredPosition({content->anchoredPosition().x, target});
    // Refreshed now rather than in LateUpdate, so the item already has its cell to return.
    Refresh();
    return CellOf(index);
}

}  // namespace Drovik
