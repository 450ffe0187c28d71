/*
 * Shows a long list with few nodes by giving pooled cell i the row first + i, where first comes
 * from the content's scroll offset. SetCells hands over the pool, SetCount sizes the content, and
 * Refresh places, hides and fills the cells. Set the fill callback before SetCount: Refresh
 * records a cell's row even without a callback, so a later one would not see that row as new.
 */
#include "ui/kit/KitList.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"

namespace Drovik {

void KitList::SetCells(std::vector<engine::Ref<engine::Node>> cells) {
    m_cells = std::move(cells);
    m_rows.assign(m_cells.size(), -1);
}

void KitList::SetCount(int32_t count) {
    m_count = std::max(0, count);
    engine::ScrollRect* view = scroll.get();
    if (engine::RectTransform* content = view ? view->content.get() : nullptr)
        content->SetSizeDelta({content->sizeDelta().x, cellHeight * static_cast<float>(m_count)});
    // Forgetting the rows makes Refresh fill even the cells whose row number stays the same.
    std::fill(m_rows.begin(), m_rows.end(), -1);
    Refresh();
}

void KitList::Refresh() {
    engine::ScrollRect* view = scroll.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content || cellHeight <= 0) return;
    // The content hangs from the view's top edge and moves up as the list scrolls down.
    const float offset = std::max(0.0f, content->anchoredPosition().y);
    // With cellHeight 100 and offset 250, first is 2 and cell 0 is centred at y -250.
    const auto first = static_cast<int32_t>(std::floor(offset / cellHeight));
    for (size_t i = 0; i < m_cells.size(); ++i) {
        engine::Node* cell = m_cells[i].get();
        if (!cell) continue;
        const int32_t row = first + static_cast<int32_t>(i);
        const bool shown = row < m_count;
        cell->SetActive(shown);
        if (!shown) {
            m_rows[i] = -1;
            continue;
        }
        if (auto* rect = cell->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -cellHeight * (static_cast<float>(row) + 0.5f)});
        // Only a cell that moved to another row is filled again.
        if (m_rows[i] != row && m_fill) m_fill(*cell, row);
        m_rows[i] = row;
    }
}

}  // namespace Drovik
