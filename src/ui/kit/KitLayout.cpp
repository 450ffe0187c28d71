/*
 * Turns an alignment, a size and an inset into anchors and positions, so builders need no
 * coordinates. Box makes a node and Anchor pins it; Grid, Row and Column go through MakeGrid,
 * which sets up a GridLayout on such a box. GridSize is the plain arithmetic, which KitGrid also
 * uses for its content's height. SafeArea and AboveBanner stretch over the parent instead, and
 * KitAboveBanner keeps adjusting the latter's bottom edge each frame.
 */
#include "ui/kit/KitLayout.h"

#include <algorithm>

#include "engine/GridLayout.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "ui/BannerAdsUI.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {
namespace KitLayout {

engine::Vector2 Point(Align align) {
    // Align runs row by row from the top left, so its order matters here. BottomRight is 8: column
    // 8 % 3 = 2 gives 1, row 8 / 3 = 2 gives 1, and the point is (1, 0).
    const auto index = static_cast<int>(align);
    const float column = static_cast<float>(index % 3) / 2;
    const float row = static_cast<float>(index / 3) / 2;
    return {column, 1 - row};
}

engine::RectTransform* Anchor(engine::Node& node, Align align, engine::Vector2 inset) {
    auto* rect = node.GetOrAddComponent<engine::RectTransform>();
    // Read before the anchors move, because the size delta is measured against the span between
    // them. Once both anchors meet in one point, the delta is the size itself.
    const engine::Vector2 size = rect->size();
    const engine::Vector2 at = Point(align);
    rect->SetAnchors(at, at);
    rect->SetPivot(at);
    rect->SetSizeDelta(size);
    // Inwards is away from the edge the point lies on; a centred axis moves by the inset as given.
    const float x = at.x < 0.5f ? inset.x : at.x > 0.5f ? -inset.x : inset.x;
    const float y = at.y < 0.5f ? inset.y : at.y > 0.5f ? -inset.y : inset.y;
    rect->SetAnchoredPosition({x, y});
    return rect;
}

engine::Node* Box(engine::Node& parent, const std::string& name, Align align, engine::Vector2 size,
                  engine::Vector2 inset) {
    engine::Node* node = parent.AddChild(name);
    node->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    // The size has to be set first, since Anchor keeps whatever size it finds.
    Anchor(*node, align, inset);
    return node;
}

engine::Vector2 GridSize(const GridSpec& gridSpec, int cells) {
    const int columns = std::max(1, gridSpec.columns);
    // Rounds up to whole rows: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = cells <= 0 ? 0 : (cells + columns - 1) / columns;
    const int across = std::min(columns, std::max(cells, 0));
    // Gaps lie only between cells: 3 cells of 100 with gaps of 10 span 320. No cells span 0, not
    // minus one gap.
    auto span = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {gridSpec.padding.left + gridSpec.padding.right + span(across, gridSpec.cell.x, gridSpec.spacing.x),
            gridSpec.padding.top + gridSpec.padding.bottom + span(rows, gridSpec.cell.y, gridSpec.spacing.y)};
}

namespace {
engine::GridLayout* MakeGrid(engine::Node& parent, const std::string& name, const GridSpec& gridSpec,
                             engine::GridLayout::Constraint constraint, int count, engine::Vector2 size, Align align,
                             engine::Vector2 inset) {
    engine::Node* node = Box(parent, name, align, size, inset);
    auto* grid = node->AddComponent<engine::GridLayout>();
    grid->cellSize = gridSpec.cell;
    grid->spacing = gridSpec.spacing;
    grid->constraint = constraint;
    grid->constraintCount = count;
    grid->paddingLeft = gridSpec.padding.left;
    grid->paddingRight = gridSpec.padding.right;
    grid->paddingTop = gridSpec.padding.top;
    grid->paddingBottom = gridSpec.padding.bottom;
    grid->fitContent = true;
    return grid;
}
}  // namespace

engine::GridLayout* Grid(engine::Node& parent, const std::string& name, const GridSpec& gridSpec, Align align,
                         engine::Vector2 inset) {
    const int columns = std::max(1, gridSpec.columns);
    GridSpec full = gridSpec;
    full.columns = columns;
    // As wide as all its columns from the start; the height grows with the rows.
    const engine::Vector2 size{GridSize(full, columns).x, gridSpec.padding.top + gridSpec.padding.bottom};
    return MakeGrid(parent, name, full, engine::GridLayout::Constraint::FixedColumnCount, columns, size, align, inset);
}

engine::GridLayout* Row(engine::Node& parent, const std::string& name, engine::Vector2 cell, float spacing,
                        Align align, engine::Vector2 inset) {
    // MakeGrid takes its limit from the constraint and count it is passed, not from the spec's
    // column count, so the 1 here does not hold the row to one column.
    const GridSpec gridSpec{1, cell, {spacing, 0}, {}};
    return MakeGrid(parent, name, gridSpec, engine::GridLayout::Constraint::FixedRowCount, 1, {0, cell.y}, align, inset);
}

engine::GridLayout* Column(engine::Node& parent, const std::string& name, engine::Vector2 cell, float spacing,
                           Align align, engine::Vector2 inset) {
    const GridSpec gridSpec{1, cell, {0, spacing}, {}};
    return MakeGrid(parent, name, gridSpec, engine::GridLayout::Constraint::FixedColumnCount, 1, {cell.x, 0}, align,
                    inset);
}

std::vector<engine::Node*> Slots(engine::GridLayout& layout, const std::string& name, int count) {
    std::vector<engine::Node*> slots;
    for (int i = 0; i < count; ++i) {
        engine::Node* slot = layout.node()->AddChild(name + std::to_string(i));
        slot->AddComponent<engine::RectTransform>()->SetSizeDelta(layout.cellSize);
        slots.push_back(slot);
    }
    // Places the slots at once, so the caller can use their positions without waiting for a layout
    // pass.
    layout.Apply();
    return slots;
}

engine::Node* SafeArea(engine::Node& parent, const std::string& name) {
    engine::Node* node = parent.AddChild(name);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    // With the anchors stretched to the parent's edges, a negative delta shrinks the box: a margin
    // of 50 in a parent 1000 high leaves 900, centred.
    rect->SetSizeDelta({0, -2 * UiStyle::SAFE_MARGIN});
    rect->SetAnchoredPosition({0, 0});
    return node;
}

engine::Node* AboveBanner(engine::Node& parent, const std::string& name, BannerAdsUI* spacer, float reserve) {
    engine::Node* node = SafeArea(parent, name);
    auto* follow = node->AddComponent<KitAboveBanner>();
    follow->spacer = spacer;
    follow->reserve = reserve;
    // Placed now, with the spacer and reserve already set, so the area is right before its first
    // LateUpdate.
    follow->Apply();
    return node;
}

}  // namespace KitLayout

void KitAboveBanner::Apply() {
    const BannerAdsUI* banner = spacer.get();
    // Including the last bottom makes the room only grow. A missing spacer counts as height 0,
    // which leaves the larger of margin and reserve.
    const float bottom = std::max({UiStyle::SAFE_MARGIN, reserve, banner ? banner->height() : 0.0f, m_placedFor});
    if (bottom == m_placedFor) return;
    m_placedFor = bottom;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float top = UiStyle::SAFE_MARGIN;
    // With top 40 and bottom 100 in a parent 1000 high, the height is 860 and the centre rises by
    // 30, so the box spans 100 to 960. This relies on the stretched anchors and central pivot that
    // SafeArea set.
    rect->SetSizeDelta({0, -(top + bottom)});
    rect->SetAnchoredPosition({0, (bottom - top) / 2});
}

}  // namespace Drovik
