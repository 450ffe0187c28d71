#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Drovik {

/// A long vertical list over a `ScrollRect`: a pool of cells, one more than the view shows,
/// re-filled as the content scrolls, so a list of hundreds of rows keeps a handful of nodes.
/// Made by `UiKit::List`.
class KitList : public engine::Component {
public:
    /// Fills a pooled cell with row `index`.
    using Fill = std::function<void(engine::Node& cell, int32_t index)>;

    engine::Ref<engine::ScrollRect> scroll;
    float cellHeight = 0;

    /// The rows to show; refills the visible cells.
    void SetCount(int32_t count);
    int32_t Count() const { return m_count; }
    void SetFill(Fill fill) { m_fill = std::move(fill); }
    /// The row each cell shows now (-1: hidden), cell by cell.
    const std::vector<int32_t>& Rows() const { return m_rows; }
    const std::vector<engine::Ref<engine::Node>>& Cells() const { return m_cells; }
    /// Places and refills the cells for the content's scroll offset.
    void Refresh();
    /// Adds the pooled cells; the kit calls it once.
    void SetCells(std::vector<engine::Ref<engine::Node>> cells);

private:
    std::vector<engine::Ref<engine::Node>> m_cells;
    std::vector<int32_t> m_rows;
    int32_t m_count = 0;
    Fill m_fill;
};

}  // namespace Drovik
