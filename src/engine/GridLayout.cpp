/*
 * Lays out the active children of a node as a grid of equal cells. Apply gathers the children,
 * asks Columns how many go in a row, optionally resizes its own rectangle, then positions each
 * cell from the top-left corner.
 */
#include "engine/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Node.h"
#include "engine/RectTransform.h"

namespace engine {

int GridLayout::Columns(int cells) const {
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up so that no cell is left over: 7 cells in 2 rows need (7 + 1) / 2 = 4
            // columns.
            return std::max(1, (cells + rows - 1) / rows);
        }
        case Constraint::Flexible: break;
    }
    auto* rt = GetComponent<RectTransform>();
    float width = rt ? rt->size().x : 0;
    float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // Adding one spacing to the width makes up for the last column having no gap after it. With no
    // padding, width 320, cells of 100 and gaps of 10 give 330 / 110 = 3 columns. The 0.001 keeps
    // rounding from losing a column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width - paddingLeft - paddingRight + spacing.x + 0.001f) / step)));
}

void GridLayout::Apply() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    std::vector<RectTransform*> cells;
    for (const auto& child : node()->children())
        if (!child->destroying() && child->activeSelf())
            if (auto* c = child->GetComponent<RectTransform>()) cells.push_back(c);
    const int count = static_cast<int>(cells.size());
    const int columns = Columns(count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;

    if (fitContent) {
        auto span = [](int n, float cell, float gap) { return n <= 0 ? 0 : n * cell + (n - 1) * gap; };
        // Only the axis that follows from the cell count is resized. A flexible grid derives its
        // columns from the width, so it grows in height and the column count stays valid.
        if (constraint == Constraint::FixedRowCount)
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                          paddingLeft + paddingRight + span(columns, cellSize.x, spacing.x));
        else
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                          paddingTop + paddingBottom + span(rows, cellSize.y, spacing.y));
    }

    for (int i = 0; i < count; ++i) {
        RectTransform* cell = cells[static_cast<size_t>(i)];
        const int col = i % columns, row = i / columns;
        const Vector2 pivot = cell->pivot();
        cell->transform().MarkPlacedByLayout();
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetSizeDelta(cellSize);
        // The position is that of the cell's pivot, measured from the parent's top-left corner
        // with y pointing up, hence the minus sign. With no padding, a 100 by 50 cell with a
        // centred pivot in column 1, row 0 and gaps of 10 lands at (160, -25).
        cell->SetAnchoredPosition({paddingLeft + col * (cellSize.x + spacing.x) + cellSize.x * pivot.x,
                                   -(paddingTop + row * (cellSize.y + spacing.y) + cellSize.y * (1 - pivot.y))});
    }
}

}  // namespace engine
