#pragma once
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

/// Places its active children in cells, left to right then top to bottom from the top-left
/// corner (a list is a grid of one column or one row). With `fitContent` its own rectangle
/// grows to hold every cell: downwards, or sideways for a fixed number of rows.
class GridLayout : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool fitContent = false;

    /// Columns for `cells` cells in the current width (Flexible: as many as fit, at least 1).
    int Columns(int cells) const;
    /// Places the children now (canvases also do it after any change of what decides it).
    void Apply();
    void OnEnable() override { Apply(); }
};

}  // namespace engine
