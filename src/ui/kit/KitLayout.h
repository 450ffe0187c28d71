#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {
class GridLayout;
class Node;
class RectTransform;
}  // namespace engine

namespace Drovik {

class BannerAdsUI;

/// Where a box sits in its parent: its anchor and its pivot are the same point of both.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Room kept inside a grid's edges, in reference pixels.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static constexpr Padding All(float p) { return {p, p, p, p}; }
};

/// Cells of one size in `columns` columns (a row is a grid of one row, a column of one column).
struct GridSpec {
    int columns = 1;
    engine::Vector2 cell{};
    engine::Vector2 spacing{};
    Padding padding{};
};

/// The kit's layout: a builder says what goes where (a row, a column or a grid at an edge of the
/// safe area) and the layout computes the coordinates, on `engine::GridLayout`.
namespace KitLayout {

/// The point of a rectangle `align` names, (0, 0) bottom left to (1, 1) top right.
engine::Vector2 Point(Align align);
/// Pins `node` (keeping its size) by its `align` point to that point of its parent, `inset`
/// reference pixels inwards: a positive inset moves it towards the parent's centre.
engine::RectTransform* Anchor(engine::Node& node, Align align, engine::Vector2 inset = {});
/// A box of `size` under `parent`, pinned by `Anchor`.
engine::Node* Box(engine::Node& parent, const std::string& name, Align align, engine::Vector2 size,
                  engine::Vector2 inset = {});
/// A grid under `parent`: the children added to its node are placed left to right, then top to
/// bottom; its box grows to hold them and sits at `align`.
engine::GridLayout* Grid(engine::Node& parent, const std::string& name, const GridSpec& gridSpec,
                         Align align = Align::Center, engine::Vector2 inset = {});
/// A single row of cells, growing sideways.
engine::GridLayout* Row(engine::Node& parent, const std::string& name, engine::Vector2 cell, float spacing,
                        Align align = Align::Center, engine::Vector2 inset = {});
/// A single column of cells, growing downwards.
engine::GridLayout* Column(engine::Node& parent, const std::string& name, engine::Vector2 cell, float spacing,
                           Align align = Align::Center, engine::Vector2 inset = {});
/// `count` boxes of `layout`'s cell size in it, named `name` and their index, placed now: spots
/// that keep their place while what they hold comes and goes (a layout closes up over hidden
/// children).
std::vector<engine::Node*> Slots(engine::GridLayout& layout, const std::string& name, int count);
/// The size of a grid of `cells` cells of `gridSpec`, padding included.
engine::Vector2 GridSize(const GridSpec& gridSpec, int cells);
/// Fills `parent` but the notch and home-bar margins at the top and bottom.
engine::Node* SafeArea(engine::Node& parent, const std::string& name);
/// Fills `parent` from the top margin down to the banner spacer's top edge (never lower than
/// the bottom margin, nor than `reserve`), following the spacer as the banner's height becomes
/// known. The spacer may come later (`KitAboveBanner::spacer`).
engine::Node* AboveBanner(engine::Node& parent, const std::string& name, BannerAdsUI* spacer, float reserve = 0);

}  // namespace KitLayout

/// Keeps its rectangle's bottom edge on the banner spacer's top (made by `KitLayout::AboveBanner`).
/// The room only grows: a banner that shrinks or hides leaves it as it was, so what stands on
/// it does not move in play.
class KitAboveBanner : public engine::Component {
public:
    engine::Ref<BannerAdsUI> spacer;
    /// The least room kept for the banner, also while its size is unknown or it is hidden, so
    /// what stands on it does not move when it comes and goes.
    float reserve = 0;

    /// Places the bottom edge for the spacer's height now.
    void Apply();
    void LateUpdate() override { Apply(); }

private:
    float m_placedFor = -1;
};

}  // namespace Drovik
